#include "Platform/LocalKeyMonitor/LocalKeyMonitor.h"
#include "Platform/LocalKeyMonitor/LocalKeyPressRule.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

// Stand-ins carrying the class names of Qt Quick's text inputs, which the rule
// goes by, and of controls built on them.
class QQuickTextInput : public QObject {
    Q_OBJECT
};
class QQuickTextEdit : public QObject {
    Q_OBJECT
};
class TextFieldLike : public QQuickTextInput {
    Q_OBJECT
};
class TextAreaLike : public QQuickTextEdit {
    Q_OBJECT
};
class ButtonLike : public QObject {
    Q_OBJECT
};

namespace {

// A window whose focus object a test chooses, and which records the keys it gets.
class KeyWindow : public QWindow {
public:
    QObject *focus = this;
    QList<int> keys;

    QObject *focusObject() const override { return focus; }

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

class LocalKeyMonitorTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<bool>("hasFocusWindow");
        QTest::addColumn<QString>("focusObject");
        QTest::addColumn<bool>("passes");

        QTest::newRow("no focus window") << false << "QQuickTextInput" << false;
        QTest::newRow("no focus object") << true << "" << false;
        QTest::newRow("text input") << true << "QQuickTextInput" << true;
        QTest::newRow("text edit") << true << "QQuickTextEdit" << true;
        QTest::newRow("text field") << true << "TextFieldLike" << true;
        QTest::newRow("text area") << true << "TextAreaLike" << true;
        QTest::newRow("button") << true << "ButtonLike" << false;
        QTest::newRow("plain object") << true << "QObject" << false;
    }

    void rule()
    {
        QFETCH(bool, hasFocusWindow);
        QFETCH(QString, focusObject);
        QFETCH(bool, passes);

        QQuickTextInput input;
        QQuickTextEdit edit;
        TextFieldLike field;
        TextAreaLike area;
        ButtonLike button;
        QObject plain;
        const QHash<QString, QObject *> objects{
            {QStringLiteral("QQuickTextInput"), &input}, {QStringLiteral("QQuickTextEdit"), &edit},
            {QStringLiteral("TextFieldLike"), &field},   {QStringLiteral("TextAreaLike"), &area},
            {QStringLiteral("ButtonLike"), &button},     {QStringLiteral("QObject"), &plain},
        };
        QCOMPARE(passesKeyPress(hasFocusWindow, objects.value(focusObject)), passes);
    }

    void swallowsKeysNoTextInputTakes()
    {
        KeyWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto monitor = LocalKeyMonitor::add();
        QVERIFY(monitor);

        QTest::keyClick(&window, Qt::Key_A);
        TextFieldLike field;
        window.focus = &field;
        QTest::keyClick(&window, Qt::Key_B);
        window.focus = nullptr;
        QTest::keyClick(&window, Qt::Key_C);
        QCOMPARE(window.keys, QList<int>{Qt::Key_B});

        monitor->remove();
        QTest::keyClick(&window, Qt::Key_D);
        QCOMPARE(window.keys, (QList<int>{Qt::Key_B, Qt::Key_D}));
    }

    void swallowsKeysWithoutAFocusWindow()
    {
        KeyWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        KeyWindow other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.close();
        QTRY_VERIFY(!QGuiApplication::focusWindow());

        TextFieldLike field;
        window.focus = &field;
        const auto monitor = LocalKeyMonitor::add();
        QTest::keyClick(&window, Qt::Key_A);
        QVERIFY(window.keys.isEmpty());
    }
};

QTEST_MAIN(LocalKeyMonitorTest)
#include "tst_LocalKeyMonitor.moc"
