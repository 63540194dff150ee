#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class Presenter;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// One window of the application showing a view of the module over a presenter made
// for that opening. Each opening builds its content afresh, a slice at a time, and
// shows the window once the content is whole; closing the window drops content
// and presenter. The window itself is kept hidden between openings, with its
// graphics set up, so that opening it again costs little on the event loop; it
// counts as none of the application's windows meanwhile.
class SceneWindow final : public QObject {
    Q_OBJECT

public:
    struct Scene {
        // Below src/, such as "ContentView.qml"; the view's root declares
        // `required property <presenter type> presenter`.
        QString viewPath;
        std::function<std::unique_ptr<Presenter>()> makePresenter;
        QSize defaultSize;
        QSize minimumSize;
    };

    SceneWindow(QQmlEngine &engine, Scene scene, QObject *parent = nullptr);
    ~SceneWindow() override;

    // Opens the window, or brings it forward when it is open. While the content is
    // still being built, the window comes when it is ready.
    void open();
    void setTitle(const QString &title);
    // The open window, or null.
    QQuickWindow *window() const;
    // The presenter of the opening under way or shown, or null.
    Presenter *presenter() const;

signals:
    // The window of a new opening has just been shown.
    void opened(QQuickWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Opening;

    void contentReady(QQuickItem *item);
    void makeWindow();
    void fitContent();
    void close();

    QQmlEngine &engine;
    Scene scene;
    QString title;
    // Before the opening, so that the content goes first.
    std::unique_ptr<QQuickWindow> sceneWindow;
    std::unique_ptr<Opening> opening;
};
