#include "Platform/SharedApplication/GraphicalApplication.h"

#include <QList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// While the application is made: the platform plugin's complaints are held back, and
// its fatal failure to find a display becomes our one line.
void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs("Thrumwicks needs a graphical session (X11 or Wayland).\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
        heldMessages.append({type, context.category, message});
        return;
    }
    previousHandler(type, context, message);
}

} // namespace

std::unique_ptr<QApplication> makeGraphicalApplication(int &argc, char **argv)
{
    previousHandler = qInstallMessageHandler(startupHandler);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    // The plugin started after all: what it said is worth saying.
    for (const HeldMessage &held : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        previousHandler(held.type, context, held.text);
    }
    return application;
}
