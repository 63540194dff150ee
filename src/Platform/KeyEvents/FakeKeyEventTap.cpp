/*
 * Carries key codes through a pipe: press() writes one, and dispatch() reads them back for the
 * callback.
 */
#include "Platform/KeyEvents/FakeKeyEventTap.h"

#include <fcntl.h>
#include <unistd.h>

FakeKeyEventTap::FakeKeyEventTap(KeyTapCallback callback) : callback(callback)
{
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
        readEnd = ends[0];
        writeEnd = ends[1];
    }
}

FakeKeyEventTap::~FakeKeyEventTap()
{
    close(readEnd);
    close(writeEnd);
}

int FakeKeyEventTap::fileDescriptor() const
{
    return readEnd;
}

void FakeKeyEventTap::dispatch()
{
    ++dispatchCount;
    if (broken)
        return;
    qint64 keyCode;
    // The pipe is non-blocking, so the read that finds it empty fails and ends the loop.
    while (read(readEnd, &keyCode, sizeof keyCode) == sizeof keyCode) {
        if (isEnabled)
            callback(keyCode);
    }
}

void FakeKeyEventTap::setEnabled(bool enabled)
{
    isEnabled = enabled;
}

bool FakeKeyEventTap::canListen() const
{
    return !broken;
}

void FakeKeyEventTap::press(qint64 keyCode)
{
    [[maybe_unused]] const ssize_t written = write(writeEnd, &keyCode, sizeof keyCode);
    Q_ASSERT(written == sizeof keyCode);
}

void FakeKeyEventTap::breakConnection()
{
    broken = true;
    // Makes the descriptor readable even if no key was pressed; dispatch() returns before reading
    // this code.
    press(0);
}
