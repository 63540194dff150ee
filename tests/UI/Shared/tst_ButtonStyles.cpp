/*
 * Compares the button style descriptions with fixed numbers and with each other; nothing is drawn.
 * Each function call returns a description by value, so a test can change its copy and compare the
 * whole with another style.
 */
#include "UI/Shared/ButtonStyles.h"
#include "UI/Shared/ColorValues.h"

#include <QTest>

class ButtonStylesTest : public QObject {
    Q_OBJECT

private slots:
    void pressedStates()
    {
        // A gradient that stays while pressed; flat fills that fade.
        const auto primary = ButtonStyles::dashboardPrimaryButtonStyle();
        // The whole fill is compared here, as a gradient has more than one colour; for the flat
        // fills below, the start colour is checked.
        QCOMPARE(primary.pressedFill, primary.fill);
        QCOMPARE(ButtonStyles::dashboardSecondaryButtonStyle().pressedFill.start, srgb(0.46, 0.53, 0.95, 0.85));
        QCOMPARE(ButtonStyles::sidebarActionButtonStyle().pressedFill.start, srgb(0.46, 0.53, 0.95, 0.82));
        QCOMPARE(ButtonStyles::glassSecondaryButtonStyle().fill.start, white(0.12));
        QCOMPARE(ButtonStyles::glassSecondaryButtonStyle().pressedFill.start, white(0.18));
        QCOMPARE(ButtonStyles::glassPrimaryButtonStyle().pressedFill, ButtonStyles::glassPrimaryButtonStyle().fill);
        QCOMPARE(ButtonStyles::menuBarQuitButtonStyle().pressedScale, 0.94);
    }

    void theTrayPanelsStylesRepeatTheDashboardsOnARoundedRectangle()
    {
        auto primary = ButtonStyles::menuBarPrimaryButtonStyle();
        QVERIFY(!primary.capsule);
        QCOMPARE(primary.cornerRadius, 11.0);
        QCOMPARE(primary.shadowRadius, 8.0);
        QCOMPARE(primary.pressedShadowRadius, 4.0);
        QCOMPARE(primary.shadowY, 4.0);
        QCOMPARE(primary.pressedShadowY, 2.0);
        // With its own values checked, the copy is given the dashboard's shape and resting shadow
        // (radius 8 to 9, offset 4 to 5). The whole must then be equal, so a difference in any
        // other compared field fails.
        primary.capsule = true;
        primary.cornerRadius = 0;
        primary.shadowRadius = 9;
        primary.shadowY = 5;
        QCOMPARE(primary, ButtonStyles::dashboardPrimaryButtonStyle());

        auto secondary = ButtonStyles::menuBarSecondaryButtonStyle();
        secondary.capsule = true;
        secondary.cornerRadius = 0;
        QCOMPARE(secondary, ButtonStyles::dashboardSecondaryButtonStyle());
    }

    void everyLabelIsWhiteAndOnlyTheQuitButtonIsFixedInSize()
    {
        // The secondary glass style is left out because its label is white at 0.96, which is
        // checked below.
        const ButtonStyleDescription all[] = {
            ButtonStyles::dashboardPrimaryButtonStyle(), ButtonStyles::dashboardSecondaryButtonStyle(),
            ButtonStyles::sidebarActionButtonStyle(),    ButtonStyles::menuBarPrimaryButtonStyle(),
            ButtonStyles::menuBarSecondaryButtonStyle(), ButtonStyles::glassPrimaryButtonStyle(),
        };
        for (const auto &style : all) {
            QCOMPARE(style.foreground, QColor(Qt::white));
            QCOMPARE(style.fixedSize, 0.0);
        }
        QCOMPARE(ButtonStyles::glassSecondaryButtonStyle().foreground, white(0.96));
        QCOMPARE(ButtonStyles::menuBarQuitButtonStyle().fixedSize, 36.0);
        QVERIFY(ButtonStyles::sidebarActionButtonStyle().fillsWidth);
    }
};

// Runs without an application object, so the style functions have to work without one.
QTEST_APPLESS_MAIN(ButtonStylesTest)

#include "tst_ButtonStyles.moc"
