/*
 * Starts an asynchronous build of a view and passes its root item, or null, to a callback when the
 * incubator reports the end.
 */
#include "ViewIncubation.h"

#include "UI/Shared/QmlEngineSetup.h"

#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>

class ViewIncubation::Incubator final : public QQmlIncubator {
public:
    explicit Incubator(std::function<void(QQuickItem *)> ready) : QQmlIncubator(Asynchronous), ready(std::move(ready)) {}

protected:
    void statusChanged(Status status) override
    {
        // The incubator also reports Null and Loading, which must not reach the callback.
        if (status != Ready && status != Error)
            return;
        QQuickItem *item = nullptr;
        if (status == Error) {
            for (const QQmlError &error : errors())
                qWarning("%s", qPrintable(error.toString()));
        } else {
            item = qobject_cast<QQuickItem *>(object());
            // A root that is no QQuickItem cannot be handed over, so it is deleted here.
            if (!item)
                delete object();
        }
        ready(item);
    }

private:
    std::function<void(QQuickItem *)> ready;
};

ViewIncubation::ViewIncubation(QQmlEngine &engine, const QString &viewPath, QObject *presenter,
                               std::function<void(QQuickItem *)> ready)
    : component(std::make_unique<QQmlComponent>(&engine, QmlEngineSetup::viewUrl(viewPath))),
      incubator(std::make_unique<Incubator>(std::move(ready)))
{
    // Must come before create(), so that the view's bindings find their presenter.
    incubator->setInitialProperties({{QStringLiteral("presenter"), QVariant::fromValue(presenter)}});
    component->create(*incubator);
}

ViewIncubation::~ViewIncubation() = default;
