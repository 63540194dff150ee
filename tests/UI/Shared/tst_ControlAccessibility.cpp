/*
 * Loads one window with five shared controls from inline QML and compares the role and name Qt's
 * accessibility layer reports for them with a table. initTestCase builds the window once in the
 * member engine and keeps it in root. Each data row then finds its control by objectName in that
 * same live scene and queries its accessible interface, so no row may run before the window is up.
 */
#include "UI/Shared/QmlEngineSetup.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// What assistive technology sees of the shared controls: a role and a name each.
class ControlAccessibilityTest : public QObject {
    Q_OBJECT

    QQmlEngine engine;
    // Declared after engine and so destroyed before it: the QML objects must not outlive the
    // engine that made them.
    std::unique_ptr<QObject> root;

    QQuickItem *item(const char *name) const { return root->findChild<QQuickItem *>(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        QmlEngineSetup::prepareApplication();
        QmlEngineSetup::configure(engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Thrumwicks
            Window {
                width: 600; height: 100; visible: true
                Row {
                    AccentSwitch { objectName: "switch"; Accessible.name: "Enable sound" }
                    AccentSlider { objectName: "slider"; Accessible.name: "Volume" }
                    StyledButton { objectName: "button"; buttonStyle: ButtonStyles.glassPrimaryButtonStyle; text: "Preview" }
                    MenuPicker { objectName: "picker"; Accessible.name: "Sound"; model: ["One"]; storedIndex: 0 }
                    TimeField { objectName: "time"; Accessible.name: "Start" }
                }
            })",
                          QUrl());
        // create() returns null when the QML does not load, and errorString() then says why. The
        // component may go at the end of this function, since root owns the window.
        root.reset(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow *>(root.get())));
    }

    void rolesAndNames_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("switch") << QByteArray("switch") << int(QAccessible::CheckBox) << "Enable sound";
        QTest::newRow("slider") << QByteArray("slider") << int(QAccessible::Slider) << "Volume";
        // The only row whose name is not set through Accessible.name in the QML: "Preview" has to
        // come from the button's own text.
        QTest::newRow("button") << QByteArray("button") << int(QAccessible::Button) << "Preview";
        QTest::newRow("picker") << QByteArray("picker") << int(QAccessible::ComboBox) << "Sound";
        QTest::newRow("time field") << QByteArray("time") << int(QAccessible::Grouping) << "Start";
    }

    void rolesAndNames()
    {
        QFETCH(QByteArray, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QQuickItem *found = item(control.constData());
        QVERIFY(found);
        // Qt's accessibility cache owns the interface, so it is not deleted here.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(found);
        QVERIFY(face);
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), name);
    }
};

QTEST_MAIN(ControlAccessibilityTest)

#include "tst_ControlAccessibility.moc"
