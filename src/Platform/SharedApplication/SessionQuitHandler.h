#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the event loop with status 0 when the session or the system asks the process
// to quit: the session manager's end of session (Qt's Quit event on the application),
// and SIGTERM, SIGHUP and SIGINT. Such a quit never meets the application's own quit
// rule, so logging out or shutting down is never refused. One per process.
class SessionQuitHandler final : public QObject {
    Q_OBJECT

public:
    // Holds the quit signals back until a handler is installed, so that one arriving
    // while the process starts still ends it with status 0. Called first in main().
    static void holdQuitSignals();

    SessionQuitHandler();
    ~SessionQuitHandler() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readSignals();

    QSocketNotifier *notifier = nullptr;
};
