/*
 * Turns dotted text into a list of numbers and orders two such lists from the first part on.
 */
#include "Platform/SoftwareUpdate/UpdateVersion.h"

#include <algorithm>

std::optional<UpdateVersion> UpdateVersion::parse(QStringView text)
{
    UpdateVersion version;
    for (QStringView part : text.split(u'.')) {
        // Only ASCII digits count, so signs, blanks and empty parts, as in "1..2", are refused.
        const bool digitsOnly = !part.isEmpty()
            && std::all_of(part.begin(), part.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
        bool fits = false;
        const quint32 number = digitsOnly ? part.toUInt(&fits) : 0;
        // Also false for a number above 4294967295, which does not fit 32 bits.
        if (!fits)
            return std::nullopt;
        version.parts.append(number);
    }
    return version;
}

std::strong_ordering UpdateVersion::operator<=>(const UpdateVersion &other) const
{
    const qsizetype count = std::max(parts.size(), other.parts.size());
    for (qsizetype i = 0; i < count; ++i) {
        // A missing part reads as 0: for 1.2 against 1.2.1 the third step compares 0 with 1, so
        // 1.2 is older.
        const quint32 mine = parts.value(i, 0);
        const quint32 theirs = other.parts.value(i, 0);
        if (mine != theirs)
            return mine <=> theirs;
    }
    return std::strong_ordering::equal;
}
