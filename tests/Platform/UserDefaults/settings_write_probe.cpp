// A tiny program for the settings-write tests: the standard settings store behind
// the session-quit handler, as in the application. Reads commands on stdin:
//   set N    stores record N, then prints "set N"
//   quit     the session manager's end of session
//   exit     the application's own quit
//   flood    stores records 1, 2, 3, ... without end, printing "flooding" first
#include "Platform/SharedApplication/SessionQuitHandler.h"
#include "Platform/UserDefaults/UserDefaults.h"
#include "SettingsRecord.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    SessionQuitHandler::holdQuitSignals();
    QCoreApplication application(argc, argv);
    SessionQuitHandler quitHandler;
    UserDefaults &defaults = UserDefaults::standard();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (size <= 0) {
            input.setEnabled(false);
            return;
        }
        for (const QByteArray &line : QByteArray(buffer, size).split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.value(0) == "set") {
                const int number = words.value(1).toInt();
                defaults.setData(SettingsRecord::key, SettingsRecord::make(number));
                std::printf("set %d\n", number);
                std::fflush(stdout);
            } else if (words.value(0) == "quit") {
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(&application, &quit);
            } else if (words.value(0) == "exit") {
                QCoreApplication::exit(0);
            } else if (words.value(0) == "flood") {
                std::puts("flooding");
                std::fflush(stdout);
                for (int number = 1;; ++number)
                    defaults.setData(SettingsRecord::key, SettingsRecord::make(number));
            }
        }
    });
    return application.exec();
}
