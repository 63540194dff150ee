#pragma once

#include "Platform/Appearance/ApplicationAppearance.h"

#include <QList>

// Records every mode applied; the test sets the desktop's scheme.
class FakeApplicationAppearance final : public ApplicationAppearance {
    Q_OBJECT

public:
    using ApplicationAppearance::ApplicationAppearance;

    void apply(AppearanceMode mode) override
    {
        applied.append(mode);
        ApplicationAppearance::apply(mode);
    }
    using ApplicationAppearance::setDesktopColorScheme;

    QList<AppearanceMode> applied;
};
