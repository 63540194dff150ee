#pragma once

#include <QString>
#include <QUrl>

// Opens links and applications the way the desktop does. The system-settings
// links and the settings application path the core knows are translated into
// what this desktop offers.
class WorkspaceOpener {
public:
    virtual ~WorkspaceOpener() = default;
    // True when something was started for the link; false lets the caller try another.
    virtual bool open(const QUrl &url) = 0;
    virtual bool openApplication(const QString &path) = 0;
    // The language of pages of our own that a link opens ("en", "zh-Hans"), where
    // the opener has any.
    virtual void setLanguageTag(const QString &tag) { Q_UNUSED(tag); }
};
