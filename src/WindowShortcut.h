#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>

class QWindow;

// A key combination that acts while its window has the focus, before any control
// of the window sees the key. Qt's own shortcuts on a plain window never fire in a
// widgets application, whose shortcut map only knows widget windows.
class WindowShortcut final : public QObject {
    Q_OBJECT

public:
    // Lives as long as the window.
    static void add(QWindow *window, const QKeySequence &sequence, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowShortcut(QWindow *window, const QKeySequence &sequence, std::function<void()> action);

    QKeySequence sequence;
    std::function<void()> action;
};
