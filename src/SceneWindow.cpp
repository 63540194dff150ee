#include "SceneWindow.h"

#include "UI/Shared/Presenter.h"
#include "UI/Shared/QmlEngineSetup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

class SceneWindow::Incubator final : public QQmlIncubator {
public:
    explicit Incubator(SceneWindow &owner) : QQmlIncubator(Asynchronous), owner(owner) {}

protected:
    void statusChanged(Status status) override
    {
        if (status == Ready || status == Error)
            owner.contentReady();
    }

private:
    SceneWindow &owner;
};

// Torn down item first, then what it binds to, then the window it sat in.
struct SceneWindow::Opening {
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<Presenter> presenter;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<Incubator> incubator;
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
    opening->component = std::make_unique<QQmlComponent>(&engine, QmlEngineSetup::viewUrl(scene.viewPath));
    opening->incubator = std::make_unique<Incubator>(*this);
    opening->incubator->setInitialProperties({{QStringLiteral("presenter"), QVariant::fromValue(opening->presenter.get())}});
    opening->component->create(*opening->incubator);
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

void SceneWindow::contentReady()
{
    Incubator &incubator = *opening->incubator;
    if (incubator.isError()) {
        for (const QQmlError &error : incubator.errors())
            qWarning("%s", qPrintable(error.toString()));
        // Dropped on a later turn: the incubator is still reporting.
        QMetaObject::invokeMethod(this, [this] { opening.reset(); }, Qt::QueuedConnection);
        return;
    }
    auto *item = qobject_cast<QQuickItem *>(incubator.object());
    if (!item) {
        delete incubator.object();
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
