#pragma once

#include <QStringView>
#include <QUrl>

class QQmlEngine;

// The one set-up of Qt Quick for the program, the snapshot tool and the QML tests.
namespace QmlEngineSetup {

// Once per process, after the application object and before the first engine:
// the controls' style and the default fonts.
void prepareApplication();

// Every engine: the module "Thrumwicks" and the icons' image provider.
void configure(QQmlEngine &engine);

// The resource URL of a QML file of the module by its path below src/, such as
// "UI/Home/HomeDashboardView.qml".
QUrl viewUrl(QStringView path);

} // namespace QmlEngineSetup
