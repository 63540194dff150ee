#include "Platform/LoginItem/DesktopEntry.h"

namespace DesktopEntry {

std::optional<QString> execValue(const QString &programPath)
{
    if (programPath.isEmpty())
        return std::nullopt;
    QString quoted;
    for (QChar ch : programPath) {
        if (ch.category() == QChar::Other_Control)
            return std::nullopt;
        if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\')
            quoted += u'\\';
        quoted += ch;
    }
    // The string-value rule then escapes every backslash once more; % starts a field code.
    QString value = u'"' + quoted + u'"';
    value.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    value.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return value;
}

QList<QPair<QString, QString>> mainGroupKeys(const QByteArray &content)
{
    QList<QPair<QString, QString>> keys;
    bool inMainGroup = false;
    for (const QByteArray &rawLine : content.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || equals <= 0)
            continue;
        keys.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return keys;
}

}
