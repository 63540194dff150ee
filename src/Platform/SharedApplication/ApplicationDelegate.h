#pragma once

class SharedApplication;

enum class TerminateReply {
    terminateCancel,
    terminateNow,
};

// Decides the application's quits; the shared application asks it on every terminate().
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual TerminateReply applicationShouldTerminate(SharedApplication &sender) = 0;
};
