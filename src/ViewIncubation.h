#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;

// A view of the module built over its presenter a slice at a time, so that the
// event loop, and the key presses on it, never wait for it (the engine's
// incubation controller sets the pace). What is made is handed over whole.
class ViewIncubation final {
public:
    // ready gets the view's root item, which it then owns, or null when the view
    // failed (its errors are said on stderr); once, on a later turn. It must not
    // destroy this incubation: the incubator is still reporting then.
    ViewIncubation(QQmlEngine &engine, const QString &viewPath, QObject *presenter,
                   std::function<void(QQuickItem *)> ready);
    ~ViewIncubation();

private:
    class Incubator;

    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<Incubator> incubator;
};
