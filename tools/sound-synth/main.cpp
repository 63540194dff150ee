// Synthesises every sound of the catalogue into a resource root: the system
// sounds as mp3 under Sounds/system, the pack sounds as aiff at the root.

#include "AudioFileWriter.h"
#include "SoundRecipes.h"

#include "Core/Models/AppSoundLibrary.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>

// Returns 2 for wrong usage, 1 at the first sound that fails and 0 when all are written. Files
// committed before a failure stay in place.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCE_ROOT\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const SoundOption &option : AppSoundLibrary::allOptions()) {
        const SoundRecipes::Recipe recipe = SoundRecipes::recipe(option.id);
        if (!recipe) {
            std::fprintf(stderr, "no recipe for the sound %s\n", qPrintable(option.id));
            return 1;
        }
        // Only an exact "mp3" selects the mp3 encoder and the subdirectory; any other extension is
        // encoded as aiff and placed at the root.
        const bool isMp3 = option.fileExtension == QLatin1String("mp3");
        const Dsp::Signal signal = recipe();
        const std::optional<QByteArray> bytes = isMp3 ? AudioFileWriter::mp3(signal) : AudioFileWriter::aiff(signal);
        const QString directory = isMp3 ? root + QStringLiteral("/Sounds/system") : root;
        const QString path = directory + u'/' + option.fileBaseName + u'.' + option.fileExtension;
        QSaveFile file(path);
        // The order matters: bytes is checked before it is dereferenced, and the directory must
        // exist before the file opens. QSaveFile replaces the target only on commit, so a short
        // write leaves an existing file untouched.
        if (!bytes || !QDir().mkpath(directory) || !file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()
            || !file.commit()) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(QDir::toNativeSeparators(path)));
            return 1;
        }
    }
    return 0;
}
