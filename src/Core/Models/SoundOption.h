/*
 * Defines a catalogue entry as a plain value that can be compared, hashed and read through Qt's
 * property system.
 */
#pragma once

#include "Core/Models/SoundOptionKind.h"

#include <QHashFunctions>
#include <QMetaType>
#include <QString>

// One entry of the sound catalogue.
struct SoundOption {
    // The kind is left out of the properties, so it is reachable from C++ only.
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString fileBaseName MEMBER fileBaseName CONSTANT)
    Q_PROPERTY(QString fileExtension MEMBER fileExtension CONSTANT)
    Q_PROPERTY(QString nameEN MEMBER nameEN CONSTANT)
    Q_PROPERTY(QString nameZH MEMBER nameZH CONSTANT)

public:
    QString id;
    QString fileBaseName;
    QString fileExtension;
    SoundOptionKind kind = SoundOptionKind::general;
    QString nameEN;
    QString nameZH;

    // Compares all six members, not just the id.
    friend bool operator==(const SoundOption &, const SoundOption &) = default;
};

size_t qHash(const SoundOption &option, size_t seed = 0) noexcept;
