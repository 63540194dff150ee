#include "SliceIncubationController.h"

namespace {
// Short beside a key's way to the speaker, long enough that a window opens in a few
// dozen turns.
constexpr int sliceMilliseconds = 3;
} // namespace

SliceIncubationController::SliceIncubationController(QObject *parent) : QObject(parent)
{
    slice.setInterval(0);
    connect(&slice, &QTimer::timeout, this, [this] { incubateFor(sliceMilliseconds); });
}

void SliceIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0)
        slice.start();
    else
        slice.stop();
}
