#pragma once

#include <QObject>

class UpdateController;

// Holds the update controller for the life of the process; it starts checking
// as soon as the updater exists.
class AppUpdater : public QObject {
    Q_OBJECT

public:
    explicit AppUpdater(QObject *parent = nullptr);

    // A user-initiated check, answered in a window of its own.
    void requestUpdateCheck();
    // The language of the answers: the interface's ("en", "zh-Hans").
    void setLanguageTag(const QString &tag);

private:
    UpdateController *controller;
};
