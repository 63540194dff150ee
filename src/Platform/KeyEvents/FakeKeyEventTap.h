#pragma once

#include "Platform/KeyEvents/KeyEventTap.h"

// A tap whose key-downs a test sends with press(). They travel through a pipe, so
// they arrive only through the main event loop, as a real tap's do.
class FakeKeyEventTap final : public KeyEventTap {
public:
    explicit FakeKeyEventTap(KeyTapCallback callback);
    ~FakeKeyEventTap() override;

    int fileDescriptor() const override;
    void dispatch() override;
    void setEnabled(bool enabled) override;
    bool canListen() const override;

    void press(qint64 keyCode);
    // Acts like a lost connection: the descriptor stays readable and nothing is read.
    void breakConnection();

    bool isEnabled = false;
    int dispatchCount = 0;

private:
    KeyTapCallback callback;
    int readEnd = -1;
    int writeEnd = -1;
    bool broken = false;
};
