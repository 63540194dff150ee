#pragma once

#include <QString>

#include <functional>

// Opens the window of the scene with this id, or brings it forward when it is open.
// The application hands it to whatever opens windows.
using OpenWindowAction = std::function<void(const QString &sceneID)>;

// The main window's scene.
inline const QString mainSceneID = QStringLiteral("main");
