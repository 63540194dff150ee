#pragma once

// Whether this session lets the application listen to every key press.
class ListenEventAccess {
public:
    virtual ~ListenEventAccess() = default;
    // True when the key-event backend chosen for this session can listen now.
    virtual bool checkAccess() = 0;
    // Asks for access; the answer shows only in a later checkAccess().
    virtual void requestAccess() = 0;
};
