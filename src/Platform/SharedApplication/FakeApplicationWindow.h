#pragma once

#include "Platform/SharedApplication/ApplicationWindow.h"

// A window whose facts the test sets.
class FakeApplicationWindow final : public ApplicationWindow {
public:
    FakeApplicationWindow(bool canBecomeMain, bool isVisible, bool isMiniaturized)
        : canBecomeMainValue(canBecomeMain), isVisibleValue(isVisible), isMiniaturizedValue(isMiniaturized)
    {
    }

    bool canBecomeMain() const override { return canBecomeMainValue; }
    bool isVisible() const override { return isVisibleValue; }
    bool isMiniaturized() const override { return isMiniaturizedValue; }

    bool canBecomeMainValue;
    bool isVisibleValue;
    bool isMiniaturizedValue;
};
