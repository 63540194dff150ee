#pragma once

#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

// The case of a stored enumeration whose raw value is the given string, compared
// exactly; each enumeration supplies rawValue() and the list of its cases.
template <typename Enum, std::size_t count>
std::optional<Enum> caseWithRawValue(const std::array<Enum, count> &cases, QStringView value)
{
    for (Enum candidate : cases) {
        if (rawValue(candidate) == value)
            return candidate;
    }
    return std::nullopt;
}
