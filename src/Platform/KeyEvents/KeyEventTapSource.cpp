/*
 * Ties a tap's descriptor to its dispatch() through a socket notifier that stays off until
 * addToMainLoop().
 */
#include "Platform/KeyEvents/KeyEventTapSource.h"

KeyEventTapSource::KeyEventTapSource(KeyEventTap &tap)
    : tap(tap)
    , notifier(tap.fileDescriptor(), QSocketNotifier::Read)
{
    // A QSocketNotifier starts out enabled.
    notifier.setEnabled(false);
    QObject::connect(&notifier, &QSocketNotifier::activated, &notifier, [this] {
        this->tap.dispatch();
        if (!this->tap.canListen())
            notifier.setEnabled(false);
    });
}

void KeyEventTapSource::addToMainLoop()
{
    notifier.setEnabled(tap.canListen());
}

void KeyEventTapSource::removeFromMainLoop()
{
    notifier.setEnabled(false);
}
