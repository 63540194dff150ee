#pragma once

#include "UI/Shared/ButtonStyleDescription.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The button styles of the three windows, each drawn by StyledButton.qml:
//     StyledButton { buttonStyle: ButtonStyles.dashboardPrimaryButtonStyle; text: ... }
// None reads the colour scheme: the buttons look the same in light and dark.
class ButtonStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ButtonStyleDescription glassPrimaryButtonStyle READ glassPrimaryButtonStyle CONSTANT)
    Q_PROPERTY(ButtonStyleDescription glassSecondaryButtonStyle READ glassSecondaryButtonStyle CONSTANT)
    Q_PROPERTY(ButtonStyleDescription dashboardPrimaryButtonStyle READ dashboardPrimaryButtonStyle CONSTANT)
    Q_PROPERTY(ButtonStyleDescription dashboardSecondaryButtonStyle READ dashboardSecondaryButtonStyle CONSTANT)
    Q_PROPERTY(ButtonStyleDescription sidebarActionButtonStyle READ sidebarActionButtonStyle CONSTANT)
    Q_PROPERTY(ButtonStyleDescription menuBarPrimaryButtonStyle READ menuBarPrimaryButtonStyle CONSTANT)
    Q_PROPERTY(ButtonStyleDescription menuBarSecondaryButtonStyle READ menuBarSecondaryButtonStyle CONSTANT)
    Q_PROPERTY(ButtonStyleDescription menuBarQuitButtonStyle READ menuBarQuitButtonStyle CONSTANT)

public:
    using QObject::QObject;

    // The settings window's main action and its other buttons.
    static ButtonStyleDescription glassPrimaryButtonStyle();
    static ButtonStyleDescription glassSecondaryButtonStyle();
    // The dashboard's emphasised action, its quieter companion and the sidebar's
    // full-width buttons: capsules.
    static ButtonStyleDescription dashboardPrimaryButtonStyle();
    static ButtonStyleDescription dashboardSecondaryButtonStyle();
    static ButtonStyleDescription sidebarActionButtonStyle();
    // The tray panel's: the dashboard's two on a rounded rectangle, and the square
    // red quit button.
    static ButtonStyleDescription menuBarPrimaryButtonStyle();
    static ButtonStyleDescription menuBarSecondaryButtonStyle();
    static ButtonStyleDescription menuBarQuitButtonStyle();
};
