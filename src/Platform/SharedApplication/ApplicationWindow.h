#pragma once

// One top-level window of the application, as the shared application lists it.
class ApplicationWindow {
public:
    virtual ~ApplicationWindow() = default;
    // A normal window or dialog; never the tray panel, a menu or a tooltip.
    virtual bool canBecomeMain() const = 0;
    virtual bool isVisible() const = 0;
    virtual bool isMiniaturized() const = 0;
    // Shows the window in front of the others and gives it the keyboard focus.
    virtual void makeKeyAndOrderFront() = 0;
};
