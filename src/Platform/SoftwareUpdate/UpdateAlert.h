#pragma once

#include "Platform/SoftwareUpdate/UpdateCheckResult.h"

class WorkspaceOpener;

// A small window with a check's answer in the system's language; for a newer
// version, a button opens its page in the browser.
void showUpdateAlert(const UpdateCheckResult &result, WorkspaceOpener &opener);
