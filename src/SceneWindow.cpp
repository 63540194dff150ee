#include "SceneWindow.h"

#include "Platform/SharedApplication/SystemSharedApplication.h"
#include "UI/Shared/Presenter.h"
#include "ViewIncubation.h"
#include "WindowsLog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

// Torn down item first, then what it binds to.
struct SceneWindow::Opening {
    std::unique_ptr<Presenter> presenter;
    std::unique_ptr<ViewIncubation> incubation;
    std::unique_ptr<QQuickItem> item;
};

SceneWindow::SceneWindow(QQmlEngine &engine, Scene scene, QObject *parent)
    : QObject(parent), engine(engine), scene(std::move(scene))
{
}

SceneWindow::~SceneWindow() = default;

void SceneWindow::open()
{
    if (opening) {
        if (QQuickWindow *shown = window()) {
            if (shown->windowStates() & Qt::WindowMinimized)
                shown->setWindowStates(shown->windowStates() & ~Qt::WindowMinimized);
            shown->show();
            shown->raise();
            shown->requestActivate();
        }
        return;
    }
    opening = std::make_unique<Opening>();
    opening->presenter = scene.makePresenter();
    opening->incubation = std::make_unique<ViewIncubation>(engine, scene.viewPath, opening->presenter.get(),
                                                           [this](QQuickItem *item) { contentReady(item); });
}

void SceneWindow::setTitle(const QString &newTitle)
{
    title = newTitle;
    if (sceneWindow)
        sceneWindow->setTitle(title);
}

QQuickWindow *SceneWindow::window() const
{
    return opening && opening->item ? sceneWindow.get() : nullptr;
}

Presenter *SceneWindow::presenter() const
{
    return opening ? opening->presenter.get() : nullptr;
}

void SceneWindow::contentReady(QQuickItem *item)
{
    if (!item) {
        // Dropped on a later turn: the incubation is still reporting.
        QMetaObject::invokeMethod(this, [this] { opening.reset(); }, Qt::QueuedConnection);
        return;
    }
    opening->item.reset(item);
    if (!sceneWindow)
        makeWindow();
    item->setParentItem(sceneWindow->contentItem());
    // The view's own focus choice takes effect once it sits in the window.
    item->forceActiveFocus();
    fitContent();

    sceneWindow->setProperty(SystemSharedApplication::closedWindowProperty, false);
    // The first frame after a show holds up the event loop until it is on the
    // screen; this tells a watching test when that is over.
    connect(
        sceneWindow.get(), &QQuickWindow::frameSwapped, this,
        [this] { qCDebug(windowsLog).noquote() << "On the screen:" << title; },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    sceneWindow->show();
    sceneWindow->raise();
    sceneWindow->requestActivate();
    emit opened(sceneWindow.get());
}

void SceneWindow::makeWindow()
{
    sceneWindow = std::make_unique<QQuickWindow>();
    sceneWindow->setTitle(title);
    sceneWindow->setMinimumSize(scene.minimumSize);
    sceneWindow->setPersistentGraphics(true);
    sceneWindow->setPersistentSceneGraph(true);
    sceneWindow->resize(scene.defaultSize.expandedTo(scene.minimumSize));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), sceneWindow->size());
        frame.moveCenter(screen->availableGeometry().center());
        sceneWindow->setPosition(frame.topLeft());
    }
    connect(sceneWindow.get(), &QWindow::widthChanged, this, &SceneWindow::fitContent);
    connect(sceneWindow.get(), &QWindow::heightChanged, this, &SceneWindow::fitContent);
    sceneWindow->installEventFilter(this);
}

void SceneWindow::fitContent()
{
    if (opening && opening->item && sceneWindow)
        opening->item->setSize(sceneWindow->size());
}

bool SceneWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window hides once the event is handled; its content goes on a later turn,
    // outside the window's own event.
    if (event->type() == QEvent::Close && watched == sceneWindow.get())
        QMetaObject::invokeMethod(this, &SceneWindow::close, Qt::QueuedConnection);
    return false;
}

void SceneWindow::close()
{
    if (!opening || !sceneWindow || sceneWindow->isVisible())
        return;
    opening.reset();
    sceneWindow->setProperty(SystemSharedApplication::closedWindowProperty, true);
}
