#pragma once

#include "Core/AppState/FakeServices.h"
#include "UI/Shared/PresenterContext.h"

#include <QObject>
#include <QVariant>

#include <memory>

// The view model over the core's fakes, with presenters made over it by class name.
// QML tests reach it as the singleton ViewRig of the module "Thrumwicks.Testing";
// the snapshot tool uses it from C++. Posted blocks run only when asked, so a test
// sees a control before and after a deferred write lands.
class ViewRig : public QObject {
    Q_OBJECT
    Q_PROPERTY(int saveCount READ saveCount)
    Q_PROPERTY(int playCount READ playCount)

public:
    explicit ViewRig(QObject *parent = nullptr);
    ~ViewRig() override;

    // A fresh view model over fresh fakes: the default record in English, the
    // permission granted, the desktop light. Presenters made before stay usable
    // until the next reset, so a view that is still being torn down finds them.
    Q_INVOKABLE void reset();
    // A new presenter of the class, one that declares the invokable constructor
    // taking a PresenterContext, or null for a class the meta-type system lacks.
    Q_INVOKABLE QObject *presenter(const QString &className);

    Q_INVOKABLE int runPosted();
    Q_INVOKABLE void advance(int milliseconds);

    // One field of the current record by its name, and an assignment of the whole
    // record with that field changed. Enumerations go by their raw values.
    Q_INVOKABLE QVariant setting(const QString &name) const;
    Q_INVOKABLE void setSetting(const QString &name, const QVariant &value);
    // Assigns the record as it is: the view model announces it all the same.
    Q_INVOKABLE void reassignSettings();

    Q_INVOKABLE void setPermissionGranted(bool granted);
    Q_INVOKABLE void setDesktopDark(bool dark);
    Q_INVOKABLE void setMinutesSinceMidnight(int minutes);

    int saveCount() const;
    int playCount() const;

    Rig &rig() { return *current; }
    PresenterContext &context() { return *currentContext; }

private:
    std::unique_ptr<Rig> current;
    std::unique_ptr<PresenterContext> currentContext;
    std::unique_ptr<Rig> retired;
    std::unique_ptr<PresenterContext> retiredContext;
};
