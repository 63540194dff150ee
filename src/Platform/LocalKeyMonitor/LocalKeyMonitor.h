#pragma once

#include <QObject>

#include <memory>

// Watches the key presses that the application's own windows receive while the
// global tap listens, and passes every one of them on: Linux sounds no alert for
// a key that nothing takes, so there is nothing to silence, and holding a key back
// would only break the keyboard in the application's dialogs and controls. An
// event filter on the application, so it needs a QGuiApplication.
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
