#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// A D-Bus daemon of the test's own, with no service to activate, so that fake
// desktop services can be offered on it and taken away again.
class PrivateBus {
public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;
    ~PrivateBus() { stop(); }

    // The address to connect to; empty when the daemon did not start.
    QString start()
    {
        if (!directory.isValid())
            return {};
        const QString configPath = directory.filePath(QStringLiteral("bus.conf"));
        QFile config(configPath);
        if (!config.open(QIODevice::WriteOnly))
            return {};
        config.write(QStringLiteral("<busconfig>"
                                    "<type>session</type>"
                                    "<listen>unix:dir=%1</listen>"
                                    "<auth>EXTERNAL</auth>"
                                    "<policy context='default'>"
                                    "<allow send_destination='*' eavesdrop='true'/>"
                                    "<allow eavesdrop='true'/>"
                                    "<allow own='*'/>"
                                    "</policy>"
                                    "</busconfig>")
                         .arg(directory.path())
                         .toUtf8());
        config.close();
        // The package dbus has the daemon.
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + configPath,
                                                     QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!daemon.waitForStarted())
            return {};
        while (!daemon.canReadLine()) {
            if (!daemon.waitForReadyRead(5000))
                return {};
        }
        return QString::fromUtf8(daemon.readLine()).trimmed();
    }

    // The bus goes away as it does when its daemon dies: every connection drops.
    void stop()
    {
        if (daemon.state() == QProcess::NotRunning)
            return;
        daemon.kill();
        daemon.waitForFinished();
    }

private:
    QTemporaryDir directory;
    QProcess daemon;
};
