/*
 * Loads SymbolIcon from short QML texts in a real engine and checks what it asks of the image
 * provider and which status it ends in. init() gives each test a new engine with a recording
 * provider under the icons' id, create() builds the item, and the test then reads the recorded ids
 * and sizes. The program sets a scale factor of 2 for itself, on which the expected pixel sizes
 * depend.
 */
#include "UI/Shared/Icons/IconImageProvider.h"
#include "UI/Shared/QmlEngineSetup.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// The real provider, noting the sizes it was asked for.
class RecordingProvider final : public QQuickImageProvider {
public:
    RecordingProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        // Noted before the request is passed on, so an address that yields no image is recorded as
        // well.
        ids.append(id);
        requestedSizes.append(requestedSize);
        return provider.requestImage(id, size, requestedSize);
    }

    IconImageProvider provider;
    QStringList ids;
    QList<QSize> requestedSizes;
};

} // namespace

class SymbolIconTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        engine = std::make_unique<QQmlEngine>();
        QmlEngineSetup::configure(*engine);
        // In place of the provider the set-up installs, if it does.
        provider = new RecordingProvider;
        engine->removeImageProvider(IconImageProvider::providerId);
        // The engine takes ownership of the provider. The plain pointer is for reading the records
        // and is valid until cleanup() destroys the engine.
        engine->addImageProvider(IconImageProvider::providerId, provider);
    }

    // By now the items of the test are gone, since each is held by a local or temporary pointer;
    // they must not outlive their engine.
    void cleanup() { engine.reset(); }

    void drawsAtTheScreensPixelSize()
    {
        const auto icon = create(QStringLiteral("name: \"keyboard\"; color: \"#ff3b30\"; size: 20"));
        QCOMPARE(icon->property("status").toInt(), int(Ready));
        QCOMPARE(icon->width(), 20.0);
        // The test runs at scale 2, as on a high-density screen.
        QCOMPARE(provider->ids, QStringList{QStringLiteral("keyboard/ff3b30")});
        // 20 units at scale 2 are 40 pixels. The exact one-entry list also fails if the icon is
        // requested twice.
        QCOMPARE(provider->requestedSizes, QList<QSize>{QSize(40, 40)});
    }

    void translucentColourTravelsWithItsAlpha()
    {
        const auto icon = create(QStringLiteral("name: \"power\"; color: Qt.rgba(1, 1, 1, 0.5)"));
        QCOMPARE(icon->property("status").toInt(), int(Ready));
        // An alpha of 0.5 becomes 128, hex 80, and stands in front of the colour. The opaque
        // colour above has six digits and no alpha pair.
        QCOMPARE(provider->ids, QStringList{QStringLiteral("power/80ffffff")});
    }

    void unknownNameFailsToLoad()
    {
        // Has to come before create(), which triggers the warning. The test also fails if the
        // message never arrives. The 000000 in it is the colour used when none is set.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "Failed to get image from provider: image://icons/gearshape/000000")));
        const auto icon = create(QStringLiteral("name: \"gearshape\""));
        QCOMPARE(icon->property("status").toInt(), int(Error));
    }

    void noNameLoadsNothing()
    {
        const auto icon = create(QString());
        QCOMPARE(icon->property("status").toInt(), int(Null));
        QVERIFY(provider->ids.isEmpty());
    }

    void hiddenFromAccessibilityUnlessNamed()
    {
        QVERIFY(create(QStringLiteral("name: \"power\""))->property("ignored").toBool());
        QVERIFY(!create(QStringLiteral("name: \"power\"; Accessible.name: \"Quit\""))->property("ignored").toBool());
    }

private:
    // Image.Status
    enum { Null, Ready, Loading, Error };

    // Puts the bindings into a SymbolIcon and hands the item to the caller. The extra property
    // mirrors the attached Accessible.ignored, so C++ can read it by name like an ordinary
    // property. If creation fails, the QML errors are logged and the result is null.
    std::unique_ptr<QQuickItem> create(const QString &bindings)
    {
        QQmlComponent component(engine.get());
        component.setData(QStringLiteral("import QtQuick\n"
                                         "import Thrumwicks\n"
                                         "SymbolIcon {\n"
                                         "    id: icon\n"
                                         "    readonly property bool ignored: icon.Accessible.ignored\n"
                                         "    %1\n"
                                         "}\n")
                              .arg(bindings)
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        if (!item)
            qWarning() << component.errors();
        return item;
    }

    std::unique_ptr<QQmlEngine> engine;
    RecordingProvider *provider = nullptr;
};

int main(int argc, char *argv[])
{
    // Qt reads this while the application object is being built, so it must be set first; that is
    // why the test has its own main().
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    SymbolIconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SymbolIcon.moc"
