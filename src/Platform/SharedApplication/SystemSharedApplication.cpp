/*
 * Drives the application's windows through Qt and turns their events into window notifications. An
 * event filter on the application object watches the top-level windows, and observe() adds each
 * one's state signal for minimising. The filter, orderFront() and keyWindowHandle() share
 * comingForward, the window the focus is expected to reach: showing a standard window sets it, and
 * an arriving FocusIn clears it. hide() fills two lists that unhide() empties.
 */
#include "Platform/SharedApplication/SystemSharedApplication.h"

#include "Platform/SharedApplication/TaskbarHint.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// A handle that may outlive its window: the pointers clear themselves, after which the questions
// answer false and makeKeyAndOrderFront() does nothing.
class SystemApplicationWindow final : public ApplicationWindow {
public:
    SystemApplicationWindow(const SystemSharedApplication &application, QWindow *window)
        : application(&application), window(window)
    {
    }

    bool canBecomeMain() const override { return window && SystemSharedApplication::canBecomeMain(*window); }
    bool isVisible() const override { return window && window->isVisible(); }
    bool isMiniaturized() const override { return window && (window->windowStates() & Qt::WindowMinimized); }
    void makeKeyAndOrderFront() override
    {
        if (window && application)
            application->orderFront(*window);
    }

private:
    QPointer<const SystemSharedApplication> application;
    QPointer<QWindow> window;
};

bool isMinimized(Qt::WindowStates states)
{
    return states & Qt::WindowMinimized;
}

bool isShownStandardWindow(const QWindow *window)
{
    return window && window->isVisible() && !isMinimized(window->windowStates())
           && SystemSharedApplication::canBecomeMain(*window);
}

} // namespace

SystemSharedApplication::SystemSharedApplication()
{
    // Otherwise Qt would quit when the last window closes, without terminate() asking the
    // delegate.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::instance()->installEventFilter(this);
    // Windows that exist already may have had their PlatformSurface event, so the filter alone
    // could miss them.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        observe(window);
}

SystemSharedApplication::~SystemSharedApplication()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool SystemSharedApplication::setActivationPolicy(ActivationPolicy newPolicy)
{
    policy = newPolicy;
    const bool skipTaskbar = newPolicy == ActivationPolicy::accessory;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        TaskbarHint::setSkipTaskbar(*window, skipTaskbar);
    // Taken even where the taskbar hint has no effect, since the policy itself is kept.
    return true;
}

QList<std::shared_ptr<ApplicationWindow>> SystemSharedApplication::windows() const
{
    QList<std::shared_ptr<ApplicationWindow>> list;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (!window->property(closedWindowProperty).toBool())
            list.append(wrap(window));
    }
    return list;
}

void SystemSharedApplication::hide()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // A widget hidden through its QWindow alone would not show again, so widgets are
    // hidden as widgets. The tray icon's widget lives embedded in the tray, not among
    // the top-level windows, and stays.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // A widget without a native window gives null here, which is not in the list, so
            // windowHandle() can be dereferenced below.
            if (windows.contains(widget->windowHandle()) && widget->isVisible()) {
                widget->hide();
                // The tray panel and popups are not brought back: they open on demand.
                if (canBecomeMain(*widget->windowHandle()))
                    hiddenWidgets.append(widget);
            }
        }
    }
    for (QWindow *window : windows) {
        // Windows of the widgets hidden above are no longer visible, so they are not listed twice.
        // A second hide() likewise adds only what was shown since the first.
        if (!window->isVisible())
            continue;
        window->hide();
        if (canBecomeMain(*window))
            hiddenWindows.append(window);
    }
}

void SystemSharedApplication::unhide()
{
    // The list is emptied before the first show(), so a repeated unhide() finds nothing, and a
    // hide() set off meanwhile starts a fresh list.
    for (const QPointer<QWidget> &widget : std::exchange(hiddenWidgets, {})) {
        if (widget)
            widget->show();
    }
    for (const QPointer<QWindow> &window : std::exchange(hiddenWindows, {})) {
        // A window destroyed since hide() has become null; one that is visible again already is
        // left alone.
        if (window && !window->isVisible())
            window->show();
    }
}

void SystemSharedApplication::activate()
{
    QWindow *target = keyWindowHandle();
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        // With no key window the first match in Qt's list wins; with no match nothing is raised.
        if (!target && isShownStandardWindow(window))
            target = window;
    }
    if (target) {
        target->raise();
        target->requestActivate();
    }
}

std::shared_ptr<ApplicationWindow> SystemSharedApplication::keyWindow() const
{
    QWindow *key = keyWindowHandle();
    return key ? wrap(key) : nullptr;
}

QWindow *SystemSharedApplication::keyWindowHandle() const
{
    // If the expected window was hidden, minimised or destroyed on the way, it no longer counts
    // and the focus window decides.
    if (isShownStandardWindow(comingForward))
        return comingForward;
    QWindow *focus = QGuiApplication::focusWindow();
    // The focus window need not be a standard one: a focused tray panel is the key window too.
    return focus && focus->isVisible() ? focus : nullptr;
}

void SystemSharedApplication::orderFront(QWindow &window) const
{
    // Only the minimised bit is cleared, so a window that was maximised and minimised comes back
    // maximised.
    if (isMinimized(window.windowStates()))
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
    // A window that was visible already gets no Show event, so the filter would not have noted it.
    if (canBecomeMain(window))
        comingForward = &window;
}

bool SystemSharedApplication::canBecomeMain(const QWindow &window)
{
    const Qt::WindowType type = window.type();
    // type() leaves out the hint flags, so a frameless window still passes, while popups and
    // tooltips do not.
    return (type == Qt::Window || type == Qt::Dialog) && !window.property(trayPanelProperty).toBool();
}

bool SystemSharedApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWindowType())
        return false;
    auto *window = static_cast<QWindow *>(watched);
    if (!window->isTopLevel())
        return false;

    switch (event->type()) {
    case QEvent::PlatformSurface:
        // Comes when the native surface is made and again before it is destroyed; observe()
        // ignores the repeat.
        observe(window);
        break;
    case QEvent::Show:
        // A window just shown is the one the window manager focuses next.
        if (canBecomeMain(*window))
            comingForward = window;
        break;
    case QEvent::FocusIn:
        // The focus has arrived: from now on the window system says where it is.
        comingForward = nullptr;
        // didBecomeMain goes out before didBecomeKey; the tray panel sends only the latter.
        if (canBecomeMain(*window))
            emit windowNotification(WindowNotification::didBecomeMain);
        emit windowNotification(WindowNotification::didBecomeKey);
        break;
    case QEvent::FocusOut:
        if (canBecomeMain(*window))
            emit windowNotification(WindowNotification::didResignMain);
        break;
    case QEvent::Close:
        // The filter runs before the window handles the event, so the close may still be refused.
        emit windowNotification(WindowNotification::willClose);
        break;
    default:
        break;
    }
    return false;
}

void SystemSharedApplication::terminateNow()
{
    // Only tells the event loop to return: code after terminate() still runs, and no window is
    // asked to close.
    QCoreApplication::exit(0);
}

std::shared_ptr<ApplicationWindow> SystemSharedApplication::wrap(QWindow *window) const
{
    // Each call makes a new handle, so two handles to one window are different pointers.
    return std::make_shared<SystemApplicationWindow>(*this, window);
}

void SystemSharedApplication::observe(QWindow *window)
{
    // A second connection would announce each minimise twice.
    if (observed.contains(window))
        return;
    observed.insert(window);
    // The set holds bare addresses: without this, a new window at a reused address would pass for
    // an observed one.
    connect(window, &QObject::destroyed, this, [this, window] { observed.remove(window); });
    // The state signal, unlike the state event, also follows a minimise the program
    // asks for itself, and follows it once.
    connect(window, &QWindow::windowStateChanged, this,
            [this, wasMinimized = isMinimized(window->windowStates())](Qt::WindowState state) mutable {
                // Normal to maximised leaves wasMinimized false and is not announced; normal to
                // minimised flips it and sends didMiniaturize.
                if (isMinimized(state) == wasMinimized)
                    return;
                wasMinimized = isMinimized(state);
                emit windowNotification(wasMinimized ? WindowNotification::didMiniaturize
                                                     : WindowNotification::didDeminiaturize);
            });
}
