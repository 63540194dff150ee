#pragma once

#include "UI/MenuBar/OpenWindowAction.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <memory>

class MenuBarContentPresenter;
class PresenterContext;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class ViewIncubation;

// The window the tray icon drops down: MenuBarContentView in a borderless window
// beside the icon, which hides again on a second click, on Escape and as soon as
// it loses the focus. It never counts as a standard window. Built on the first
// click and kept, so later clicks show it at once.
class MenuBarPanel final : public QObject {
    Q_OBJECT

public:
    MenuBarPanel(QQmlEngine &engine, PresenterContext &context, OpenWindowAction openWindow,
                 QObject *parent = nullptr);
    ~MenuBarPanel() override;

    // Shows the panel at the icon (a point's rectangle when its place is unknown),
    // or hides it when it is shown.
    void toggle(const QRect &iconGeometry);
    void hide();
    bool isVisible() const;
    QQuickWindow *window() const { return panelWindow.get(); }

private:
    void build();
    void contentReady(QQuickItem *item);
    void showAt(const QRect &iconGeometry);
    void place();

    QQmlEngine &engine;
    PresenterContext &context;
    OpenWindowAction openWindow;
    std::unique_ptr<QQuickWindow> panelWindow;
    std::unique_ptr<MenuBarContentPresenter> presenter;
    std::unique_ptr<ViewIncubation> incubation;
    std::unique_ptr<QQuickItem> content;
    QRect anchor;
    bool showWhenReady = false;
    // Clicking the icon takes the focus from the panel before the click arrives.
    QElapsedTimer sinceFocusLost;
    // A lost focus counts once it has stayed lost a moment: hidden by Escape and
    // shown again at once, the panel may first hear that it lost the focus back
    // when it hid, then that it has it again.
    QTimer focusLossSettling;
};
