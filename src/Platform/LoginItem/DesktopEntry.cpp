/*
 * Converts between a program path and the Exec value of a desktop entry, and lists the entry's
 * keys. Two layers of escaping lie on top of each other, quoting inside and string escapes
 * outside, so execValue() applies quoting first and execProgram() undoes it last. mainGroupKeys()
 * leaves escapes alone, so its Exec value can go straight to execProgram().
 */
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
    // Must follow the quoting, so that its backslashes are doubled too: /a$b becomes /a\$b above
    // and "/a\\$b" here.
    value.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    value.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return value;
}

std::optional<QString> execProgram(const QString &execValue)
{
    // The string escapes first: \s, \n, \t, \r and \\.
    QString value;
    for (qsizetype i = 0; i < execValue.size(); ++i) {
        const QChar ch = execValue[i];
        // A lone backslash at the very end has nothing to escape and stays.
        if (ch != u'\\' || i + 1 == execValue.size()) {
            value += ch;
            continue;
        }
        switch (execValue[++i].unicode()) {
        case 's':
            value += u' ';
            break;
        case 'n':
            value += u'\n';
            break;
        case 't':
            value += u'\t';
            break;
        case 'r':
            value += u'\r';
            break;
        // Covers \\, which gives one backslash; an unknown escape just loses its backslash.
        default:
            value += execValue[i];
            break;
        }
    }

    // Then the first argument: up to a space, or in double quotes where a backslash
    // takes the next character as it is.
    QString program;
    if (value.startsWith(u'"')) {
        qsizetype i = 1;
        for (; i < value.size() && value[i] != u'"'; ++i) {
            if (value[i] == u'\\' && i + 1 < value.size())
                ++i;
            program += value[i];
        }
        // The loop ran off the end without meeting a closing quote.
        if (i == value.size())
            return std::nullopt;
    } else {
        // A value with a leading space gives an empty program and so none.
        program = value.section(u' ', 0, 0);
    }
    program.replace(QStringLiteral("%%"), QStringLiteral("%"));
    if (program.isEmpty())
        return std::nullopt;
    return program;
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
        // Splits at the first =, so values may contain more; 0 is an empty key, -1 no = at all.
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || equals <= 0)
            continue;
        keys.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return keys;
}

}
