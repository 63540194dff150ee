// A tiny program for the session-quit test: the application core's delegate with
// running in background on and no standard window, so that its own quits are
// refused. Reads "terminate" (its own quit) and "quit" (the session's) on stdin;
// started with "early", it is sent SIGTERM before the application exists.
#include "Core/AppLifecycle/AppDelegateBridge.h"
#include "Platform/Scheduler/Scheduler.h"
#include "Platform/SharedApplication/SessionQuitHandler.h"
#include "Platform/SharedApplication/SystemSharedApplication.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

struct EndOfMain {
    ~EndOfMain() { std::puts("cleaned up"); }
};

// Refuses to close, so that a quit which first closes the windows would stop here.
// A tool window is no standard window, so the delegate still refuses its own quits.
class StubbornPanel : public QWidget {
public:
    StubbornPanel() : QWidget(nullptr, Qt::Tool) {}

protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

void say(const char *line)
{
    std::puts(line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    SessionQuitHandler::holdQuitSignals();
    if (argc > 1 && std::strcmp(argv[1], "early") == 0)
        std::raise(SIGTERM);
    const EndOfMain endOfMain;
    QApplication application(argc, argv);
    SystemSharedApplication sharedApplication;
    AppDelegateBridge delegate(sharedApplication, Scheduler::main());
    sharedApplication.setDelegate(&delegate);
    delegate.applicationDidFinishLaunching();

    StubbornPanel panel;
    panel.show();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (size <= 0) {
            input.setEnabled(false);
            return;
        }
        const QByteArray command = QByteArray(buffer, size).trimmed();
        if (command == "terminate") {
            sharedApplication.terminate();
            // Refusing hid the windows; the panel comes back to refuse closing.
            say(panel.isVisible() ? "still running, not hidden" : "still running");
            panel.show();
        } else if (command == "quit") {
            // What Qt delivers when the session manager ends the session.
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(&application, &quit);
        }
    });

    say("ready");
    return application.exec();
}
