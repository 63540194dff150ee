#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// A version of dot-separated decimal parts, compared part by part as numbers
// (1.10 is newer than 1.9; missing parts count as 0, so 1.2 equals 1.2.0).
class UpdateVersion {
public:
    // Empty for anything but digits separated by single dots.
    static std::optional<UpdateVersion> parse(QStringView text);

    std::strong_ordering operator<=>(const UpdateVersion &other) const;
    bool operator==(const UpdateVersion &other) const { return (*this <=> other) == 0; }

private:
    QList<quint32> parts;
};
