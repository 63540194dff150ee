/*
 * The starter that launches real programs, using Qt's executable search and detached processes.
 */
#pragma once

#include "Platform/WorkspaceOpener/ProcessStarter.h"

class SystemProcessStarter final : public ProcessStarter {
public:
    QString findExecutable(const QString &name) override;
    bool startDetached(const QString &program, const QStringList &arguments) override;
};
