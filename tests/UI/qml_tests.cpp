#include "ProbePresenter.h"
#include "ViewRig.h"
#include "UI/Shared/QmlEngineSetup.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Every tst_*.qml below this directory, each with the engine set up as the
// program's and the singleton ViewRig of "Thrumwicks.Testing", new per file.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { QmlEngineSetup::prepareApplication(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlEngineSetup::configure(*engine);
        static const bool registered = [] {
            qmlRegisterSingletonType<ViewRig>("Thrumwicks.Testing", 1, 0, "ViewRig",
                                              [](QQmlEngine *, QJSEngine *) { return new ViewRig; });
            qmlRegisterUncreatableType<ProbePresenter>("Thrumwicks.Testing", 1, 0, "ProbePresenter",
                                                       QStringLiteral("made by ViewRig"));
            return true;
        }();
        Q_UNUSED(registered);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(thrumwicks_views, Setup)

#include "qml_tests.moc"
