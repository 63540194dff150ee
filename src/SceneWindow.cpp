#include "SceneWindow.h"

#include "UI/Shared/Presenter.h"
#include "ViewIncubation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

// Torn down item first, then what it binds to, then the window it sat in.
struct SceneWindow::Opening {
    std::unique_ptr<QQuickWindow> window;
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
        if (QQuickWindow *shown = opening->window.get()) {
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
    if (QQuickWindow *shown = window())
        shown->setTitle(title);
}

QQuickWindow *SceneWindow::window() const
{
    return opening ? opening->window.get() : nullptr;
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

    auto window = std::make_unique<QQuickWindow>();
    window->setTitle(title);
    window->setMinimumSize(scene.minimumSize);
    item->setParentItem(window->contentItem());
    // The view's own focus choice takes effect once it sits in the window.
    item->forceActiveFocus();
    const auto fit = [item, shown = window.get()] { item->setSize(shown->size()); };
    connect(window.get(), &QWindow::widthChanged, item, fit);
    connect(window.get(), &QWindow::heightChanged, item, fit);
    window->installEventFilter(this);

    if (lastGeometry.isValid()) {
        window->setGeometry(lastGeometry);
    } else {
        window->resize(scene.defaultSize.expandedTo(scene.minimumSize));
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), window->size());
            frame.moveCenter(screen->availableGeometry().center());
            window->setPosition(frame.topLeft());
        }
    }
    fit();
    opening->window = std::move(window);
    QQuickWindow *shown = opening->window.get();
    shown->show();
    shown->raise();
    shown->requestActivate();
    emit opened(shown);
}

bool SceneWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window hides once the event is handled; its content goes on a later turn,
    // outside the window's own event.
    if (event->type() == QEvent::Close && opening && watched == opening->window.get())
        QMetaObject::invokeMethod(this, &SceneWindow::close, Qt::QueuedConnection);
    return false;
}

void SceneWindow::close()
{
    if (!opening || !opening->window || opening->window->isVisible())
        return;
    lastGeometry = opening->window->geometry();
    opening.reset();
}
