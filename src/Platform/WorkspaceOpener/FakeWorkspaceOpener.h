#pragma once

#include "Platform/WorkspaceOpener/WorkspaceOpener.h"

#include <QList>
#include <QSet>

// Opens only the links a test lists and records every attempt, in order.
class FakeWorkspaceOpener final : public WorkspaceOpener {
public:
    bool open(const QUrl &url) override
    {
        attempts.append(url.toString());
        return openableLinks.contains(url.toString());
    }

    bool openApplication(const QString &path) override
    {
        attempts.append(path);
        return applicationOpens;
    }

    QSet<QString> openableLinks;
    bool applicationOpens = true;
    // Links as text and application paths as given.
    QStringList attempts;
};
