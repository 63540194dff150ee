#pragma once

#include <QObject>

#include <memory>

// Applies passesKeyPress() to every key press the application's windows receive.
// An event filter on the application, so it needs a QGuiApplication.
class LocalKeyMonitor final : public QObject {
    Q_OBJECT

public:
    // Installs a monitor; none when there is no QGuiApplication.
    static std::unique_ptr<LocalKeyMonitor> add();
    void remove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LocalKeyMonitor() = default;
};
