// Renders every window of the table to PNG, in the light and dark schemes and in
// English and Chinese, over the view model of the QML tests. With --check it also
// probes each picture and fails when one is blank, shows the wrong background, or
// does not change with the scheme.
//     snapshot [--scale 1|2] [--check] [--only NAME] OUTPUT_DIR
#include "SnapshotWindows.h"
#include "ViewRig.h"
#include "UI/Shared/GlassPalette.h"
#include "UI/Shared/QmlEngineSetup.h"
#include "UI/Shared/ThemeColors.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QTimer>

#include <cstdio>

namespace {

// One pairing of appearance and language. Its tag goes into the file name, and main uses the same
// text as the key for finding the light and dark pictures it compares.
struct Variant {
    bool dark;
    AppLanguage language;
    // Dark with English gives "dark-en". Every language other than english is tagged "zh", so a
    // third one would share its file names and keys with Chinese.
    QString tag() const
    {
        return QLatin1String(dark ? "dark" : "light") + u'-' +
               QLatin1String(language == AppLanguage::english ? "en" : "zh");
    }
};

const Variant variants[] = {
    {false, AppLanguage::english},
    {true, AppLanguage::english},
    {false, AppLanguage::chineseSimplified},
    {true, AppLanguage::chineseSimplified},
};

// Renders one frame and returns it, or a null image when the view failed.
QImage render(QQmlEngine &engine, ViewRig &rig, const SnapshotWindow &window, const Variant &variant)
{
    // One rig serves all the pictures, so whatever the previous window's settings or prepare step
    // left behind has to be cleared first.
    rig.reset();
    AppSettings settings = rig.rig().viewModel->settings();
    settings.preferredLanguage = variant.language;
    settings.preferredAppearance = variant.dark ? AppAppearance::dark : AppAppearance::light;
    rig.rig().viewModel->setSettings(settings);
    if (window.prepare)
        window.prepare(rig);

    QObject *presenter = rig.presenter(window.presenterClass);
    if (!presenter)
        return {};
    QQuickView view(&engine, nullptr);
    // A copy, because the table of windows is const and shared while each picture gets its own
    // presenter.
    QVariantMap properties = window.properties;
    properties.insert(u"presenter"_qs, QVariant::fromValue(presenter));
    // Initial properties must be set before setSource, which creates the root object with them.
    view.setInitialProperties(properties);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setColor(Qt::black);
    view.setSource(window.view);
    if (view.status() != QQuickView::Ready) {
        for (const auto &error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return {};
    }
    QSize size = window.size;
    // The implicit height can only be read once the root object exists, so this follows the status
    // check. It is rounded up: 400.2 gives 401, which keeps the last partial row.
    if (size.height() == 0)
        size.setHeight(int(std::ceil(view.rootObject()->implicitHeight())));
    view.resize(size);
    view.show();
    // Let the first frames settle: images load, layouts finish, and what fades in
    // on opening (the dashboard's guide) has arrived, however slowly the machine
    // draws: two frames alike in a row, or at most five seconds.
    const auto pause = [](int milliseconds) {
        // A nested event loop instead of a sleep, so that timers, animations and drawing on this
        // thread carry on during the wait.
        QEventLoop wait;
        QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
        wait.exec();
    };
    pause(300);
    QImage picture = view.grabWindow();
    // Stops at the first grab that equals the one before it. A view that keeps moving uses up all
    // 25 rounds of 200 ms, and its last grab is returned without an error.
    for (int tries = 0; tries < 25; ++tries) {
        pause(200);
        QImage next = view.grabWindow();
        if (next == picture)
            break;
        picture = std::move(next);
    }
    return picture;
}

// The tolerance bounds each channel on its own, not their sum, and alpha is ignored.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Returns an empty string when the picture passes, otherwise the first fault found, worded for the
// error output.
QString checkPicture(const QImage &picture, const SnapshotWindow &window, const Variant &variant)
{
    // Samples every seventh pixel in both directions: a picture of 1240 by 820 gives 178 by 118
    // samples, which must hold at least 16 different colours.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    if (colours.size() < 16)
        return u"nearly blank (%1 colours)"_qs.arg(colours.size());
    // The fractions apply to the picture, which is in device pixels. For a window 1240 wide, 0.005
    // lands on x = 6 at scale 1 and on x = 12 at scale 2.
    const QPoint probe(int(window.backgroundProbe.x() * picture.width()),
                       int(window.backgroundProbe.y() * picture.height()));
    const QColor seen = picture.pixelColor(probe);
    const ThemeColors &theme = variant.dark ? ThemeColors::dark() : ThemeColors::light();
    QColor expected = window.background == SnapshotWindow::Background::glass ? GlassPalette::backgroundTop()
                                                                             : theme.backgroundTop;
    if (window.background == SnapshotWindow::Background::themeUnderScrim) {
        // Blends the scrim over the background by the scrim's alpha: a channel of 0.8 under a
        // black scrim of alpha 0.5 is expected at 0.4.
        const float cover = theme.scrimColor.alphaF();
        const auto under = [cover](float background, float scrim) { return background + (scrim - background) * cover; };
        expected = QColor::fromRgbF(under(expected.redF(), theme.scrimColor.redF()),
                                    under(expected.greenF(), theme.scrimColor.greenF()),
                                    under(expected.blueF(), theme.scrimColor.blueF()));
    }
    // The background's gradient and soft lights move the colour a little.
    if (!near(seen, expected, 24))
        return u"background at (%1, %2) is %3, expected near %4"_qs.arg(probe.x())
            .arg(probe.y())
            .arg(seen.name(), expected.name());
    return {};
}

// Average difference in grey level, from 0 for equal pictures to 255, taken over every fifth pixel
// in both directions.
double meanDifference(const QImage &a, const QImage &b)
{
    // Pixels cannot be paired across sizes, so this counts as the largest difference. It also
    // covers one missing picture, whose load failure is already counted.
    if (a.size() != b.size())
        return 255;
    double sum = 0;
    int count = 0;
    for (int y = 0; y < a.height(); y += 5)
        for (int x = 0; x < a.width(); x += 5, ++count)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return count ? sum / count : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The scale is read by hand because the parser runs only after the application exists, too
    // late to set the environment variable. The option is still declared below so that the parser
    // accepts it and lists it in the help.
    QString scale = u"1"_qs;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--scale") == 0)
            scale = QString::fromLocal8Bit(argv[i + 1]);
    // Before the application: the scale of every window.
    qputenv("QT_SCALE_FACTOR", scale.toLocal8Bit());
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOption({u"scale"_qs, u"Device pixels per logical pixel."_qs, u"factor"_qs, u"1"_qs});
    parser.addOption({u"check"_qs, u"Probe every picture and fail on a bad one."_qs});
    parser.addOption({u"only"_qs, u"Render only the window of this name."_qs, u"name"_qs});
    parser.addPositionalArgument(u"output"_qs, u"Directory for the pictures."_qs);
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QDir output(parser.positionalArguments().first());
    QDir().mkpath(output.path());

    QmlEngineSetup::prepareApplication();
    QQmlEngine engine;
    QmlEngineSetup::configure(engine);
    ViewRig rig;

    int failures = 0;
    for (const SnapshotWindow &window : snapshotWindows()) {
        if (parser.isSet(u"only"_qs) && parser.value(u"only"_qs) != window.name)
            continue;
        // Holds one window's pictures by tag until all its variants are done, since the scheme
        // check needs light and dark together.
        QHash<QString, QImage> pictures;
        for (const Variant &variant : variants) {
            const QString file = output.filePath(u"%1-%2@%3x.png"_qs.arg(window.name, variant.tag(), scale));
            const QImage picture = render(engine, rig, window, variant);
            // A view that fails to load counts as a failure even without --check, and the
            // remaining variants are still rendered.
            if (picture.isNull()) {
                std::fprintf(stderr, "%s: the view did not load\n", qPrintable(file));
                ++failures;
                continue;
            }
            picture.save(file);
            pictures.insert(variant.tag(), picture);
            if (parser.isSet(u"check"_qs)) {
                if (const QString fault = checkPicture(picture, window, variant); !fault.isEmpty()) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(fault));
                    ++failures;
                }
            }
        }
        // A glass window is expected to show the same background in both schemes, so it is exempt
        // from having to change.
        if (parser.isSet(u"check"_qs) && window.background != SnapshotWindow::Background::glass) {
            for (const char *language : {"en", "zh"}) {
                // These keys must be spelled as Variant::tag builds them, or the lookup yields
                // null images.
                const QString l = QString::fromLatin1(language);
                const double difference =
                    meanDifference(pictures.value(u"light-"_qs + l), pictures.value(u"dark-"_qs + l));
                if (difference < 10) {
                    std::fprintf(stderr, "%s (%s): light and dark look alike\n", qPrintable(window.name), language);
                    ++failures;
                }
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
