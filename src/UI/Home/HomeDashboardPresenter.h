#pragma once

#include "UI/Shared/Presenter.h"
#include "UI/Shared/PresenterContext.h"

#include <optional>

// The dashboard window's frame: the state its pieces share, what runs each time the
// window is shown, and the Input Monitoring guide that lies over both cards.
class HomeDashboardPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application for each opening of the dashboard")

public:
    // Why the guide is open.
    enum class InputMonitoringGuideTrigger { initialSetup, beforeRequestPermission, afterRefreshPermissionMissing };
    Q_ENUM(InputMonitoringGuideTrigger)

    Q_INVOKABLE explicit HomeDashboardPresenter(PresenterContext *context);

    // Each time the window is shown.
    Q_INVOKABLE void windowShown();

    std::optional<InputMonitoringGuideTrigger> inputMonitoringGuideTrigger() const { return guideTrigger; }

private:
    std::optional<InputMonitoringGuideTrigger> guideTrigger;
};
