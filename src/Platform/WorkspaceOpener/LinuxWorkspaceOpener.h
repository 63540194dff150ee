#pragma once

#include "Platform/WorkspaceOpener/ProcessStarter.h"
#include "Platform/WorkspaceOpener/WorkspaceOpener.h"

#include <memory>

// The desktop's opener (xdg-open) for ordinary links. The Input Monitoring link
// opens our help page on keyboard access, in the language of the tag given ("en",
// "zh-Hans"); the other system-settings links and the settings application path
// start the desktop's settings application.
class LinuxWorkspaceOpener final : public WorkspaceOpener {
public:
    // Starts real processes; the help pages come from the program's resource tree.
    explicit LinuxWorkspaceOpener(QString helpLanguageTag);
    LinuxWorkspaceOpener(std::unique_ptr<ProcessStarter> starter, QString helpDirectory, QString helpLanguageTag);

    bool open(const QUrl &url) override;
    bool openApplication(const QString &path) override;

private:
    QString helpPagePath() const;
    bool openHelpPage();
    bool openSettingsApplication();
    bool openWithDesktopOpener(const QUrl &url);

    std::unique_ptr<ProcessStarter> starter;
    QString helpDirectory;
    QString helpLanguageTag;
};
