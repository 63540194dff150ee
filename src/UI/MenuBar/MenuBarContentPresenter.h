#pragma once

#include "UI/MenuBar/OpenWindowAction.h"
#include "UI/MenuBar/StatusTag.h"
#include "UI/Settings/SoundControlsPresenter.h"

#include <QColor>

class Scheduler;

// The tray panel: who the application is, whether monitoring and sounds are on,
// the sound controls, and three actions: preview, show the main window, quit.
class MenuBarContentPresenter : public SoundControlsPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application")
    Q_PROPERTY(QString appName READ appName NOTIFY changed)
    Q_PROPERTY(QString appSubtitle READ appSubtitle NOTIFY changed)
    Q_PROPERTY(QString appIconName READ appIconName CONSTANT)
    Q_PROPERTY(StatusTag monitoringTag READ monitoringTag NOTIFY changed)
    Q_PROPERTY(StatusTag soundTag READ soundTag NOTIFY changed)
    Q_PROPERTY(QString soundSwitchTitle READ soundSwitchTitle NOTIFY changed)
    Q_PROPERTY(QString volumeTitle READ volumeTitle NOTIFY changed)
    Q_PROPERTY(QString soundPickerTitle READ soundPickerTitle NOTIFY changed)
    Q_PROPERTY(QString previewTitle READ previewTitle NOTIFY changed)
    Q_PROPERTY(QString showMainWindowTitle READ showMainWindowTitle NOTIFY changed)
    Q_PROPERTY(QString quitTitle READ quitTitle NOTIFY changed)
    Q_PROPERTY(QString quitIconName READ quitIconName CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)

public:
    Q_INVOKABLE explicit MenuBarContentPresenter(PresenterContext *context);

    // How the main window is opened; the application sets it.
    void setOpenWindow(OpenWindowAction action);

    QString appName() const;
    QString appSubtitle() const;
    QString appIconName() const;
    StatusTag monitoringTag() const;
    StatusTag soundTag() const;
    QString soundSwitchTitle() const;
    QString volumeTitle() const;
    QString soundPickerTitle() const;
    QString previewTitle() const;
    QString showMainWindowTitle() const;
    QString quitTitle() const;
    QString quitIconName() const;
    // The panel's own tint, for its switch and slider.
    QColor accent() const;

    // Each time the panel is shown: the permission, login item and monitoring read afresh.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void showMainWindow();
    // Ends the application whatever the quit rule would say.
    Q_INVOKABLE void quit();
    // Escape: the panel goes away.
    Q_INVOKABLE void dismiss();

signals:
    void dismissRequested();

private:
    StatusTag statusTag(const QString &title, bool good) const;

    Scheduler &scheduler;
    OpenWindowAction openWindow;
};
