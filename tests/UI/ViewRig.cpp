/*
 * Builds a view model over fake services, makes presenters for it by class name and gives tests
 * access to its settings by field name. reset() sets up a new rig with its context and keeps the
 * previous pair for one more round. Setting changes copy the current record, alter one field and
 * assign the whole record, so they take the same path as any other assignment. Time, permission
 * and desktop scheme are changed on the fakes.
 */
#include "ViewRig.h"

#include "UI/Shared/QmlEngineSetup.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>

ViewRig::ViewRig(QObject *parent) : QObject(parent)
{
    reset();
}

ViewRig::~ViewRig()
{
    // Presenters go before the view model they observe.
    currentContext.reset();
    retiredContext.reset();
}

void ViewRig::reset()
{
    // The context moves first: this assignment destroys the context retired before, with the
    // presenters it owns, while the rig they refer to still exists. The next line then destroys
    // that rig.
    retiredContext = std::move(currentContext);
    retired = std::move(current);

    current = std::make_unique<Rig>();
    AppSettings settings = AppSettings::defaultSettings();
    settings.preferredLanguage = AppLanguage::english;
    // The record and the permission are put in place before start(), so the view model starts out
    // with them. The context comes after it, as it takes a reference to the view model.
    current->persistence.stored = settings;
    current->permission.status = InputMonitoringPermissionStatus::granted;
    current->start();
    currentContext = std::make_unique<PresenterContext>(*current->viewModel, current->scheduler, current->clock);
}

namespace {

// The module registers its types when a file first imports it; a C++ caller may
// ask for a presenter before any view was loaded.
void registerModuleTypes()
{
    // A static initializer runs once per process. That is enough, because type registrations are
    // process-wide and outlast this temporary engine.
    static const bool registered = [] {
        QQmlEngine engine;
        QmlEngineSetup::configure(engine);
        QQmlComponent importer(&engine);
        importer.setData("import QtQml\nimport Thrumwicks\nQtObject {}", QUrl());
        // Only the import's side effect is wanted. Deleting null is harmless should create() fail.
        delete importer.create();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

QObject *ViewRig::presenter(const QString &className)
{
    registerModuleTypes();
    // Presenters are known to the meta-type system as pointers, so "ProbePresenter" is looked up
    // as "ProbePresenter*". An unknown name gives an invalid type, whose meta-object is null.
    const QMetaObject *type = QMetaType::fromName((className + u'*').toUtf8()).metaObject();
    if (!type) {
        qWarning("ViewRig: no presenter class %s", qPrintable(className));
        return nullptr;
    }
    QObject *made = type->newInstance(Q_ARG(PresenterContext *, currentContext.get()));
    if (!made) {
        qWarning("ViewRig: %s has no invokable constructor taking a PresenterContext", qPrintable(className));
        return nullptr;
    }
    // The parent ties the presenter's life to its context. It also keeps the QML engine from
    // taking ownership of the returned object and collecting it.
    made->setParent(currentContext.get());
    return made;
}

int ViewRig::runPosted()
{
    return current->scheduler.runPosted();
}

void ViewRig::advance(int milliseconds)
{
    // Takes a plain int because QML has no std::chrono type to pass.
    current->scheduler.advance(std::chrono::milliseconds(milliseconds));
}

namespace {

QMetaProperty settingsField(const QString &name)
{
    const QMetaObject &type = AppSettings::staticMetaObject;
    const int index = type.indexOfProperty(name.toUtf8().constData());
    // A misspelled field name ends the run at once; otherwise a test would go on with an undefined
    // value.
    if (index < 0)
        qFatal("ViewRig: AppSettings has no field %s", qPrintable(name));
    return type.property(index);
}

} // namespace

QVariant ViewRig::setting(const QString &name) const
{
    const AppSettings &settings = current->viewModel->settings();
    // The two enumerations are handed out as raw values, so that a QML test can compare and assign
    // texts such as "light" or "zh-Hans".
    if (name == u"preferredLanguage")
        return rawValue(settings.preferredLanguage);
    if (name == u"preferredAppearance")
        return rawValue(settings.preferredAppearance);
    return settingsField(name).readOnGadget(&settings);
}

void ViewRig::setSetting(const QString &name, const QVariant &value)
{
    AppSettings settings = current->viewModel->settings();
    if (name == u"preferredLanguage")
        settings.preferredLanguage = appLanguage(value.toString()).value();
    else if (name == u"preferredAppearance")
        settings.preferredAppearance = appAppearance(value.toString()).value();
    else if (!settingsField(name).writeOnGadget(&settings, value))
        qFatal("ViewRig: cannot write %s", qPrintable(name));
    current->viewModel->setSettings(settings);
}

void ViewRig::reassignSettings()
{
    current->viewModel->setSettings(current->viewModel->settings());
}

void ViewRig::setPermissionGranted(bool granted)
{
    // The new status has to be in the fake before the refresh, which makes the view model look at
    // it again.
    current->permission.status =
        granted ? InputMonitoringPermissionStatus::granted : InputMonitoringPermissionStatus::denied;
    current->viewModel->refreshSystemStates();
}

void ViewRig::setDesktopDark(bool dark)
{
    current->appearance.setDesktopColorScheme(dark ? ColorScheme::dark : ColorScheme::light);
}

void ViewRig::setMinutesSinceMidnight(int minutes)
{
    current->clock.setMinutesSinceMidnight(minutes);
}

int ViewRig::saveCount() const
{
    return int(current->persistence.saved.size());
}

int ViewRig::playCount() const
{
    return int(current->audio.plays.size());
}
