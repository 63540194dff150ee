/*
 * Checks the shared application against real windows: which ones it lists, which can be main or
 * key, what hiding and unhiding do to them, and which notifications their events cause. For every
 * test init makes a new SystemSharedApplication, and cleanup destroys it and insists that no
 * top-level window is left, since a leftover would spoil the exact window counts of the next test.
 * Focus moves asynchronously, so the tests wait for isActive before they compare what a spy has
 * recorded.
 */
#include "Platform/SharedApplication/SystemSharedApplication.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

// Lets the enum travel in a QVariant, which is how QSignalSpy records the argument of the signal.
Q_DECLARE_METATYPE(WindowNotification)

namespace {

// A window that refuses to close, as a main window that hides instead would.
class StubbornWindow : public QWindow {
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// Reduces the spy's record to the first argument of each emission, in order, so that one
// comparison covers content, order and number of notifications.
QList<WindowNotification> notifications(const QSignalSpy &spy)
{
    QList<WindowNotification> list;
    for (const QList<QVariant> &arguments : spy)
        list.append(arguments.first().value<WindowNotification>());
    return list;
}

} // namespace

class SystemSharedApplicationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SystemSharedApplication> application;

private slots:
    void init() { application = std::make_unique<SystemSharedApplication>(); }
    void cleanup()
    {
        application.reset();
        QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
    }

    // Qt's default is true, so the object made in init must have switched it off.
    void keepsRunningWithoutWindows() { QVERIFY(!QGuiApplication::quitOnLastWindowClosed()); }

    void whichWindowsCanBecomeMain_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("trayPanel");
        QTest::addColumn<bool>("canBecomeMain");

        QTest::newRow("normal window") << int(Qt::Window) << false << true;
        QTest::newRow("dialog") << int(Qt::Dialog) << false << true;
        // The hint bit leaves the window type at Qt::Window, so a missing frame must not count
        // against the window.
        QTest::newRow("frameless window") << int(Qt::Window | Qt::FramelessWindowHint) << false << true;
        // The flags equal those of the first row: the property alone turns the answer from true to
        // false.
        QTest::newRow("tray panel by property") << int(Qt::Window) << true << false;
        QTest::newRow("tool window") << int(Qt::Tool) << false << false;
        QTest::newRow("popup") << int(Qt::Popup) << false << false;
        QTest::newRow("tooltip") << int(Qt::ToolTip) << false << false;
    }
    void whichWindowsCanBecomeMain()
    {
        QFETCH(int, flags);
        QFETCH(bool, trayPanel);
        QFETCH(bool, canBecomeMain);
        QWindow window;
        window.setFlags(Qt::WindowFlags(flags));
        if (trayPanel)
            window.setProperty(SystemSharedApplication::trayPanelProperty, true);

        // The window has not been shown at this point and is listed all the same.
        const auto windows = application->windows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->canBecomeMain(), canBecomeMain);
    }

    // The value of the property counts, not its presence: with true only `open` is listed, with
    // false both windows are.
    void aClosedWindowKeptForLaterIsNotListed()
    {
        QWindow kept;
        kept.setProperty(SystemSharedApplication::closedWindowProperty, true);
        QWindow open;
        QCOMPARE(application->windows().size(), 1);
        kept.setProperty(SystemSharedApplication::closedWindowProperty, false);
        QCOMPARE(application->windows().size(), 2);
    }

    // The list follows the order of creation, so index 0 is the window not shown, 1 the visible
    // one and 2 the minimised one.
    void listsVisibleAndMinimisedWindowsInOrder()
    {
        QWindow first;
        QWindow second;
        second.show();
        QWindow third;
        third.showMinimized();

        const auto windows = application->windows();
        QCOMPARE(windows.size(), 3);
        QCOMPARE(windows.at(0)->isVisible(), false);
        QCOMPARE(windows.at(1)->isVisible(), true);
        QCOMPARE(windows.at(1)->isMiniaturized(), false);
        QCOMPARE(windows.at(2)->isMiniaturized(), true);
    }

    // An entry taken from the list outlives its QWindow: after the window is destroyed it can
    // still be asked, and answers false.
    void aListedWindowMayGoAway()
    {
        auto window = std::make_unique<QWindow>();
        window->show();
        const auto windows = application->windows();
        window.reset();
        QVERIFY(!windows.first()->isVisible());
        QVERIFY(!windows.first()->canBecomeMain());
    }

    // Neither the tray panel property nor being a QWidget exempts a window from hide. The widget
    // can be shown again afterwards without a call to unhide.
    void hideHidesEveryWindow()
    {
        QWindow window;
        window.show();
        QWindow panel;
        panel.setProperty(SystemSharedApplication::trayPanelProperty, true);
        panel.show();
        QWidget widget;
        widget.show();

        application->hide();
        QVERIFY(!window.isVisible());
        QVERIFY(!panel.isVisible());
        QVERIFY(!widget.isVisible());

        widget.show();
        QVERIFY(widget.isVisible());
    }

    // Of the four, only `shown` and `widget` come back. `neverShown` was not visible when hide
    // ran, and the tray panel stays away although hide took it down too.
    void unhideShowsWhatHideHid()
    {
        QWindow shown;
        shown.show();
        QWindow neverShown;
        QWindow panel;
        panel.setProperty(SystemSharedApplication::trayPanelProperty, true);
        panel.show();
        QWidget widget;
        widget.show();

        application->hide();
        application->unhide();
        QVERIFY(shown.isVisible());
        QVERIFY(widget.isVisible());
        QVERIFY(!neverShown.isVisible());
        QVERIFY(!panel.isVisible());

        // Only the last hide counts: what was shown since stays, what was closed stays closed.
        shown.hide();
        // No hide came between the two calls, so this one must not bring back a window that was
        // hidden by itself.
        application->unhide();
        QVERIFY(!shown.isVisible());
    }

    void theWindowBroughtForwardIsKeyBeforeTheFocusArrives()
    {
        QWindow first;
        first.show();
        first.requestActivate();
        QTRY_VERIFY(first.isActive());
        QCOMPARE(application->keyWindow()->isVisible(), true);

        QWindow second;
        second.showMinimized();
        QCoreApplication::processEvents();
        // Index 1 is `second`, the window created later. The call must both lift the minimised
        // state and make it the window to receive the focus.
        application->windows().at(1)->makeKeyAndOrderFront();
        QVERIFY(second.isVisible());
        QVERIFY(!(second.windowStates() & Qt::WindowMinimized));
        // Until the focus moves, the key window is the one it is moving to.
        first.hide();
        // Nothing waits for the focus before this call, so keyWindow has to answer with `second`
        // on the strength of the earlier request alone. The wait that follows shows that the right
        // window was reached.
        application->keyWindow()->makeKeyAndOrderFront();
        QTRY_VERIFY(second.isActive());
        QVERIFY(application->keyWindow());

        second.hide();
        // Both windows are hidden now, so nothing can take the focus and the key window becomes
        // null.
        QTRY_VERIFY(!application->keyWindow());
    }

    // A tray panel cannot be main, so activate passes over it even while it holds the focus and
    // goes to the standard window.
    void activateFocusesTheFrontStandardWindow()
    {
        QWindow panel;
        panel.setProperty(SystemSharedApplication::trayPanelProperty, true);
        panel.show();
        QWindow window;
        window.show();
        QCoreApplication::processEvents();
        panel.requestActivate();
        QTRY_VERIFY(panel.isActive());

        // The panel has the focus, but the window shown after it is where it goes.
        window.hide();
        window.show();
        application->activate();
        QTRY_VERIFY(window.isActive());
    }

    // The change of policy is reported as successful and read back, and it leaves a visible window
    // visible.
    void policyIsKept()
    {
        QWindow window;
        window.show();
        QCOMPARE(application->activationPolicy(), ActivationPolicy::regular);
        QVERIFY(application->setActivationPolicy(ActivationPolicy::accessory));
        QCOMPARE(application->activationPolicy(), ActivationPolicy::accessory);
        QVERIFY(window.isVisible());
    }

    // The order is part of the expectation: a standard window becomes main before it becomes key,
    // while a tray panel becomes key without becoming main.
    void activationNotifies_data()
    {
        QTest::addColumn<bool>("trayPanel");
        QTest::addColumn<QList<WindowNotification>>("expected");
        QTest::newRow("standard window") << false
                                         << QList<WindowNotification>{WindowNotification::didBecomeMain,
                                                                      WindowNotification::didBecomeKey};
        QTest::newRow("tray panel") << true << QList<WindowNotification>{WindowNotification::didBecomeKey};
    }
    void activationNotifies()
    {
        QFETCH(bool, trayPanel);
        QFETCH(QList<WindowNotification>, expected);
        QWindow window;
        if (trayPanel)
            window.setProperty(SystemSharedApplication::trayPanelProperty, true);
        // The spy starts before the window is shown, so a notification sent merely for showing it
        // would fail the comparison.
        QSignalSpy spy(application.get(), &SharedApplication::windowNotification);
        window.show();
        window.requestActivate();
        QTRY_VERIFY(window.isActive());
        QCOMPARE(notifications(spy), expected);
    }

    void deactivationNotifies()
    {
        QWindow first;
        first.show();
        first.requestActivate();
        QTRY_VERIFY(first.isActive());
        QWindow panel;
        panel.setProperty(SystemSharedApplication::trayPanelProperty, true);
        panel.show();
        panel.requestActivate();
        QTRY_VERIFY(panel.isActive());

        // Recording starts with the panel in focus. Moving to `first` gives didBecomeMain and
        // didBecomeKey; moving back gives didResignMain and didBecomeKey. The panel's own loss of
        // the focus adds nothing to the list.
        QSignalSpy spy(application.get(), &SharedApplication::windowNotification);
        first.requestActivate();
        QTRY_VERIFY(first.isActive());
        panel.requestActivate();
        QTRY_VERIFY(panel.isActive());
        QCOMPARE(notifications(spy),
                 (QList<WindowNotification>{WindowNotification::didBecomeMain, WindowNotification::didBecomeKey,
                                            WindowNotification::didResignMain, WindowNotification::didBecomeKey}));
    }

    void minimiseAndRestoreNotifyOnce()
    {
        QWindow window;
        window.show();
        // Lets the events of showing the window pass before the spy starts, so that they cannot
        // enter the record.
        QCoreApplication::processEvents();
        QSignalSpy spy(application.get(), &SharedApplication::windowNotification);

        // Each change is asked for here and then echoed by the platform; both count once.
        const auto change = [&window](Qt::WindowStates states) {
            window.setWindowStates(states);
            QCoreApplication::processEvents();
        };
        // Only a change of the minimised bit is reported. The first step sets it and gives
        // didMiniaturize, the second keeps it beside the maximised bit and gives nothing, the
        // third clears it and gives didDeminiaturize, and the last only maximises. Four changes
        // thus make two notifications.
        change(Qt::WindowMinimized);
        change(Qt::WindowMinimized | Qt::WindowMaximized);
        change(Qt::WindowNoState);
        change(Qt::WindowMaximized);
        QCOMPARE(notifications(spy), (QList<WindowNotification>{WindowNotification::didMiniaturize,
                                                                 WindowNotification::didDeminiaturize}));
    }

    void windowsMadeBeforeAreObserved()
    {
        // The object from init has to go first, so that the window is older than the one that must
        // observe it.
        application.reset();
        QWindow window;
        window.show();
        application = std::make_unique<SystemSharedApplication>();
        QSignalSpy spy(application.get(), &SharedApplication::windowNotification);
        window.showMinimized();
        QTRY_COMPARE(notifications(spy), QList<WindowNotification>{WindowNotification::didMiniaturize});
    }

    // Two closes give two willClose notifications although one window stays visible, so a receiver
    // cannot take the notification as proof that the window is gone.
    void closeNotifiesEvenWhenRefused()
    {
        QWindow window;
        window.show();
        StubbornWindow stubborn;
        stubborn.show();
        QCoreApplication::processEvents();
        QSignalSpy spy(application.get(), &SharedApplication::windowNotification);

        window.close();
        stubborn.close();
        QVERIFY(!window.isVisible());
        QVERIFY(stubborn.isVisible());
        QCOMPARE(notifications(spy), (QList<WindowNotification>{WindowNotification::willClose,
                                                                 WindowNotification::willClose}));
    }
};

// Some tests make QWidgets, which need the QApplication that this macro creates when the widgets
// module is in use.
QTEST_MAIN(SystemSharedApplicationTest)
#include "tst_SystemSharedApplication.moc"
