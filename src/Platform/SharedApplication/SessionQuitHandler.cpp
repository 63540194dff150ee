#include "Platform/SharedApplication/SessionQuitHandler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write to a descriptor; the event loop reads the other end.
int signalSockets[2] = {-1, -1};
constexpr int quitSignals[] = {SIGTERM, SIGHUP, SIGINT};

void onQuitSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

sigset_t quitSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signalNumber : quitSignals)
        sigaddset(&set, signalNumber);
    return set;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : quitSignals)
        sigaction(signalNumber, &action, nullptr);
}

} // namespace

void SessionQuitHandler::holdQuitSignals()
{
    const sigset_t set = quitSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

SessionQuitHandler::SessionQuitHandler()
{
    QCoreApplication::instance()->installEventFilter(this);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets) == 0) {
        notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &SessionQuitHandler::readSignals);
        setHandler(onQuitSignal);
    }
    // A signal held back since the start arrives now, through the socket (or, without
    // one, with the default action).
    const sigset_t set = quitSignalSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

SessionQuitHandler::~SessionQuitHandler()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
    if (!notifier)
        return;
    // The process is ending already: a further quit signal must not end it by signal.
    setHandler(SIG_IGN);
    delete notifier;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

bool SessionQuitHandler::eventFilter(QObject *watched, QEvent *event)
{
    // The application's own quits go through SharedApplication::terminate() and end
    // the loop directly, so a Quit event on the application comes from the session
    // manager (or from QCoreApplication::quit()). Qt would first close every window
    // and give up if one refused.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        QCoreApplication::exit(0);
        return true;
    }
    return false;
}

void SessionQuitHandler::readSignals()
{
    char bytes[16];
    while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::exit(0);
}
