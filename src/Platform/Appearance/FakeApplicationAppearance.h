#pragma once

#include "Platform/Appearance/ApplicationAppearance.h"

#include <QList>

// Records every preference applied; the test sets the desktop's scheme.
class FakeApplicationAppearance final : public ApplicationAppearance {
    Q_OBJECT

public:
    using ApplicationAppearance::ApplicationAppearance;

    void apply(AppAppearance preference) override
    {
        applied.append(preference);
        ApplicationAppearance::apply(preference);
    }
    using ApplicationAppearance::setDesktopColorScheme;

    QList<AppAppearance> applied;
};
