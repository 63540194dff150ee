#include "Platform/LocalKeyMonitor/LocalKeyMonitor.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

namespace {

// A window whose focus object is no text input, and which records the keys it gets.
class KeyWindow : public QWindow {
public:
    QObject button;
    QList<int> keys;

    QObject *focusObject() const override { return const_cast<QObject *>(&button); }

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

// The monitor in place, on the offscreen platform; the keys of real windows on a
// real X server are in the own-windows keyboard test.
class LocalKeyMonitorTest : public QObject {
    Q_OBJECT

private slots:
    void passesEveryKey()
    {
        KeyWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto monitor = LocalKeyMonitor::add();
        QVERIFY(monitor);

        QTest::keyClick(&window, Qt::Key_Tab);
        QTest::keyClick(&window, Qt::Key_Space);
        monitor->remove();
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.keys, (QList<int>{Qt::Key_Tab, Qt::Key_Space, Qt::Key_Escape}));
    }
};

QTEST_MAIN(LocalKeyMonitorTest)
#include "tst_LocalKeyMonitor.moc"
