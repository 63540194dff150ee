/*
 * Answers the window questions from plain public fields, which a test may change at any time, and
 * counts each request to come forward instead of touching a real window.
 */
#pragma once

#include "Platform/SharedApplication/ApplicationWindow.h"

#include <QStringList>

// A window whose facts the test sets.
class FakeApplicationWindow final : public ApplicationWindow {
public:
    FakeApplicationWindow(bool canBecomeMain, bool isVisible, bool isMiniaturized, QStringList *calls = nullptr)
        : canBecomeMainValue(canBecomeMain), isVisibleValue(isVisible), isMiniaturizedValue(isMiniaturized),
          calls(calls)
    {
    }

    bool canBecomeMain() const override { return canBecomeMainValue; }
    bool isVisible() const override { return isVisibleValue; }
    bool isMiniaturized() const override { return isMiniaturizedValue; }
    void makeKeyAndOrderFront() override
    {
        ++madeKey;
        if (calls)
            calls->append(QStringLiteral("makeKeyAndOrderFront ") + name);
    }

    bool canBecomeMainValue;
    bool isVisibleValue;
    bool isMiniaturizedValue;
    QString name;
    int madeKey = 0;

private:
    // Not owned, and may be null; the list must live until the last makeKeyAndOrderFront().
    QStringList *calls;
};
