// The main window's cost: the time from asking for it to its first frame (cold,
// the first time in the process, and warm, after it was closed), resident memory
// with it open and after it was closed, and CPU while it stands open and untouched.
//     views_first_frame [--cold-only] [--idle-seconds N]
// Prints one "name: value" line per figure. The window's content is the dashboard
// when the program has it, over the view model of the QML tests.
#include "ViewRig.h"
#include "common/ProcessUsage.h"
#include "UI/Shared/QmlEngineSetup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QString dashboardPath = QStringLiteral("UI/Home/HomeDashboardView.qml");

struct MainWindow {
    std::unique_ptr<QObject> presenter;
    std::unique_ptr<QQuickView> view;
    // Of the time to the first frame: making the content, and from then on the
    // window, its graphics and the first rendering.
    double createMilliseconds = 0;
};

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Opens the window, in the one given when it has one, and returns once its first
// frame is on screen; the time from the request in milliseconds goes to elapsed.
void open(MainWindow &window, QQmlEngine &engine, ViewRig &rig, double &elapsed)
{
    QElapsedTimer clock;
    clock.start();
    const bool dashboard = QFile::exists(u':' + QmlEngineSetup::viewUrl(dashboardPath).path());
    if (!window.view)
        window.view = std::make_unique<QQuickView>(&engine, nullptr);
    if (dashboard) {
        window.presenter.reset(rig.presenter(QStringLiteral("HomeDashboardPresenter")));
        if (!window.presenter)
            std::exit(1);
        window.presenter->setParent(nullptr);
        window.view->setInitialProperties({{QStringLiteral("presenter"), QVariant::fromValue(window.presenter.get())}});
    }
    window.view->setResizeMode(QQuickView::SizeRootObjectToView);
    window.view->setSource(QmlEngineSetup::viewUrl(dashboard ? dashboardPath : QStringLiteral("UI/Shared/GlassBackgroundView.qml")));
    if (window.view->status() != QQuickView::Ready) {
        for (const auto &error : window.view->errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        std::exit(1);
    }
    window.createMilliseconds = double(clock.nsecsElapsed()) / 1e6;
    window.view->resize(1240, 820);
    QEventLoop shown;
    QObject::connect(window.view.get(), &QQuickWindow::frameSwapped, &shown, &QEventLoop::quit);
    window.view->show();
    shown.exec();
    elapsed = double(clock.nsecsElapsed()) / 1e6;
}

void close(MainWindow &window)
{
    window.view.reset();
    window.presenter.reset();
}

// Closes only the content, keeping the hidden window and its graphics.
void hide(MainWindow &window)
{
    window.view->hide();
    window.view->setSource(QUrl());
    window.presenter.reset();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool coldOnly = arguments.contains(QStringLiteral("--cold-only"));
    const int idleIndex = int(arguments.indexOf(QStringLiteral("--idle-seconds")));
    const int idleSeconds = idleIndex > 0 && idleIndex + 1 < arguments.size() ? arguments.at(idleIndex + 1).toInt() : 30;

    // The program's own set-up comes first: the window is asked for once it runs.
    QmlEngineSetup::prepareApplication();
    ViewRig rig;
    const long baseline = residentKilobytes(getpid());

    double cold = 0;
    QQmlEngine engine;
    QmlEngineSetup::configure(engine);
    MainWindow window;
    open(window, engine, rig, cold);
    const bool dashboard = window.presenter != nullptr;
    std::printf("content: %s\n", dashboard ? "dashboard" : "glass background (no dashboard in this tree)");
    std::printf("first frame cold ms: %.1f (content made in %.1f)\n", cold, window.createMilliseconds);
    if (coldOnly)
        return 0;

    settle(1000);
    const long open = residentKilobytes(getpid());
    int frames = 0;
    QObject::connect(window.view.get(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    const double cpuBefore = processCpuSeconds(getpid());
    settle(idleSeconds * 1000);
    const double cpu = processCpuSeconds(getpid()) - cpuBefore;

    close(window);
    engine.collectGarbage();
    engine.trimComponentCache();
    settle(500);
    malloc_trim(0);
    const long closed = residentKilobytes(getpid());

    QList<double> warm;
    QList<double> warmCreate;
    for (int i = 0; i < 5; ++i) {
        double elapsed = 0;
        MainWindow again;
        ::open(again, engine, rig, elapsed);
        warm.append(elapsed);
        warmCreate.append(again.createMilliseconds);
        close(again);
        settle(200);
    }
    // The same with the window kept hidden between openings, and only its content new.
    QList<double> kept;
    MainWindow hidden;
    for (int i = 0; i < 6; ++i) {
        double elapsed = 0;
        ::open(hidden, engine, rig, elapsed);
        if (i > 0)
            kept.append(elapsed);
        hide(hidden);
        settle(200);
    }

    std::printf("first frame warm ms (median of 5): %.1f (content made in %.1f)\n", median(warm), median(warmCreate));
    std::printf("first frame warm ms, window kept hidden (median of 5): %.1f\n", median(kept));
    std::printf("resident kB before the window: %ld\n", baseline);
    std::printf("resident kB with the window open: %ld\n", open);
    std::printf("resident kB after it was closed: %ld\n", closed);
    std::printf("idle CPU %% of a core over %d s open: %.2f (%d frames drawn)\n", idleSeconds,
                100.0 * cpu / idleSeconds, frames);
    return 0;
}
