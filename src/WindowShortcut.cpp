/*
 * Filters its window's events and runs an action on a matching key press, which it then swallows.
 */
#include "WindowShortcut.h"

#include <QKeyEvent>
#include <QWindow>

void WindowShortcut::add(QWindow *window, const QKeySequence &sequence, std::function<void()> action)
{
    // The window becomes the parent and deletes it.
    new WindowShortcut(window, sequence, std::move(action));
}

WindowShortcut::WindowShortcut(QWindow *window, const QKeySequence &sequence, std::function<void()> action)
    : QObject(window), sequence(sequence), action(std::move(action))
{
    window->installEventFilter(this);
}

bool WindowShortcut::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // A held key acts once; its repeats pass on to the window.
    if (key->isAutoRepeat() || QKeySequence(key->keyCombination()) != sequence)
        return false;
    action();
    return true;
}
