/*
 * Sends real key presses to the application's own widgets and Qt Quick windows while a
 * GlobalKeyboardMonitorService listens, and checks both ends: the window reacts and the service
 * reports the key. Each test gets a fresh service whose callback fills a shared list. A window
 * must be exposed and active before keys are sent, since the X server delivers them to whichever
 * window has the focus.
 */
#include "Services/Keyboard/GlobalKeyboardMonitorService.h"

#include "../../XdoTool.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVBoxLayout>

namespace {

const char twoButtons[] = R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 320; height: 200
    property int clicks: 0
    Column {
        Button { objectName: "first"; text: "One"; focus: true }
        Button { objectName: "second"; text: "Two"; onClicked: clicks++ }
    }
}
)";

} // namespace

// The application's own windows, on the test's X server, while the service
// listens as the application has it: every key still does what it does there,
// and the tap hears it too.
class OwnWindowsKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The list is emptied before listening starts, so it holds only keys heard during the
        // current test.
        heard.clear();
        service = std::make_unique<GlobalKeyboardMonitorService>();
        service->startListening([this](qint64 keyCode) { heard.append(keyCode); });
        QVERIFY(service->isListening());
    }

    // The list is declared after the service and would be destroyed before it. Ending the service
    // here keeps it from outliving the list its callback appends to.
    void cleanup() { service.reset(); }

    void escapeClosesAnAlert()
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Software Update"),
                        QStringLiteral("Thrumwicks is up to date."), QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));

        QVERIFY(pressKey(QStringLiteral("Escape")));
        QTRY_VERIFY(!box.isVisible());
        // The service reports its own key codes, not Qt's: Escape is heard as 53.
        QTRY_COMPARE(heard, QList<qint64>{53});
    }

    void textReachesALineEdit()
    {
        QWidget window;
        auto *edit = new QLineEdit(&window);
        (new QVBoxLayout(&window))->addWidget(edit);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();

        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("hi there")}));
        QTRY_COMPARE(edit->text(), QStringLiteral("hi there"));
        // "hi there" is eight characters with the space, and each must be heard once. The text is
        // compared first, so a missing letter shows up as a window fault rather than a listening
        // one.
        QTRY_COMPARE(heard.size(), 8);
    }

    void tabAndSpaceWorkInAQuickWindow()
    {
        QQmlApplicationEngine engine;
        engine.loadData(twoButtons);
        // A QML error leaves no root object, so this stops the test before first() is called on an
        // empty list.
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        auto *first = window->findChild<QQuickItem *>(QStringLiteral("first"));
        auto *second = window->findChild<QQuickItem *>(QStringLiteral("second"));
        QVERIFY(first && second);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Tab moves on from the item that has the focus, so the first button must hold it before
        // the key is sent.
        QTRY_VERIFY(first->hasActiveFocus());

        QVERIFY(pressKey(QStringLiteral("Tab")));
        QTRY_VERIFY(second->hasActiveFocus());
        QVERIFY(pressKey(QStringLiteral("space")));
        QTRY_COMPARE(window->property("clicks").toInt(), 1);
        QTRY_COMPARE(heard, (QList<qint64>{48, 49}));
    }

private:
    std::unique_ptr<GlobalKeyboardMonitorService> service;
    QList<qint64> heard;
};

QTEST_MAIN(OwnWindowsKeyboardTest)
#include "tst_OwnWindowsKeyboard.moc"
