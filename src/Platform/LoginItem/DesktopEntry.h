#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The bits of the Desktop Entry format an autostart entry needs.
namespace DesktopEntry {

// The Exec value that starts the program with no arguments: the path in double
// quotes with the quoting and string escapes applied, and % doubled. Empty when
// the path holds a control character, which no escape can carry.
std::optional<QString> execValue(const QString &programPath);

// The program an Exec value starts: its first argument with the string escapes, the
// quoting and %% undone. None when the value is empty or its quoting is broken.
std::optional<QString> execProgram(const QString &execValue);

// The keys of the [Desktop Entry] group in file order, with their values trimmed
// and their escapes left as written (enough for the boolean switch keys).
QList<QPair<QString, QString>> mainGroupKeys(const QByteArray &content);

}
