#include "UI/MenuBar/MenuBarPanel.h"

#include "Platform/SharedApplication/SystemSharedApplication.h"
#include "UI/MenuBar/MenuBarContentPresenter.h"
#include "UI/MenuBar/PanelPlacement.h"
#include "ViewIncubation.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The panel is at least this wide, whatever its content asks.
constexpr int minimumWidth = 300;
// A click on the icon this soon after the panel lost the focus is the click that took it.
constexpr int focusClickMilliseconds = 300;
constexpr int focusLossSettlingMilliseconds = 100;
} // namespace

MenuBarPanel::MenuBarPanel(QQmlEngine &engine, PresenterContext &context, OpenWindowAction openWindow,
                           QObject *parent)
    : QObject(parent), engine(engine), context(context), openWindow(std::move(openWindow))
{
    focusLossSettling.setSingleShot(true);
    focusLossSettling.setInterval(focusLossSettlingMilliseconds);
    connect(&focusLossSettling, &QTimer::timeout, this, [this] {
        if (!panelWindow || panelWindow->isActive() || !panelWindow->isVisible())
            return;
        sinceFocusLost.start();
        hide();
    });
}

MenuBarPanel::~MenuBarPanel()
{
    // The view before the presenter it binds to, and both before their window.
    incubation.reset();
    content.reset();
    presenter.reset();
}

void MenuBarPanel::toggle(const QRect &iconGeometry)
{
    if (isVisible()) {
        hide();
        return;
    }
    if (sinceFocusLost.isValid() && sinceFocusLost.elapsed() < focusClickMilliseconds)
        return;
    showAt(iconGeometry);
}

void MenuBarPanel::hide()
{
    showWhenReady = false;
    if (panelWindow)
        panelWindow->hide();
}

bool MenuBarPanel::isVisible() const
{
    return panelWindow && panelWindow->isVisible();
}

void MenuBarPanel::showAt(const QRect &iconGeometry)
{
    anchor = iconGeometry;
    if (!panelWindow) {
        showWhenReady = true;
        build();
        return;
    }
    place();
    panelWindow->show();
    panelWindow->raise();
    panelWindow->requestActivate();
    presenter->appeared();
}

void MenuBarPanel::build()
{
    if (incubation)
        return;
    presenter = std::make_unique<MenuBarContentPresenter>(&context);
    presenter->setOpenWindow(openWindow);
    connect(presenter.get(), &MenuBarContentPresenter::dismissRequested, this, &MenuBarPanel::hide);
    incubation = std::make_unique<ViewIncubation>(engine, QStringLiteral("UI/MenuBar/MenuBarContentView.qml"),
                                                  presenter.get(), [this](QQuickItem *item) { contentReady(item); });
}

void MenuBarPanel::contentReady(QQuickItem *item)
{
    // A view that failed leaves the panel unbuilt; its errors were said.
    if (!item)
        return;
    content.reset(item);

    panelWindow = std::make_unique<QQuickWindow>();
    panelWindow->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    panelWindow->setProperty(SystemSharedApplication::trayPanelProperty, true);
    // Never shown on screen, but named for whatever lists the windows.
    panelWindow->setTitle(presenter->appName());
    item->setParentItem(panelWindow->contentItem());
    // The view's own focus choice takes effect once it sits in the window.
    item->forceActiveFocus();
    connect(item, &QQuickItem::implicitWidthChanged, this, &MenuBarPanel::place);
    connect(item, &QQuickItem::implicitHeightChanged, this, &MenuBarPanel::place);
    connect(panelWindow.get(), &QWindow::activeChanged, this, [this] {
        if (!panelWindow->isActive() && panelWindow->isVisible())
            focusLossSettling.start();
    });
    if (std::exchange(showWhenReady, false))
        showAt(anchor);
}

void MenuBarPanel::place()
{
    if (!panelWindow || !content)
        return;
    const QSize size(std::max(minimumWidth, int(std::ceil(content->implicitWidth()))),
                     int(std::ceil(content->implicitHeight())));
    content->setSize(size);
    QRect icon = anchor;
    if (icon.isEmpty())
        icon = QRect(anchor.topLeft(), QSize(1, 1));
    QScreen *screen = QGuiApplication::screenAt(icon.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), size);
    panelWindow->setScreen(screen);
    panelWindow->setGeometry(QRect(PanelPlacement::place(icon, size, available), size));
}
