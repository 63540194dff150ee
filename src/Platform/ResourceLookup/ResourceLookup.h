#pragma once

#include <QString>

#include <optional>

// Finds the program's resource files below one root directory.
class ResourceLookup {
public:
    explicit ResourceLookup(QString root);
    // <directory of the executable>/../share/thrumwicks: the resource tree beside
    // bin/ both in the build tree and once installed.
    static ResourceLookup application();

    const QString &root() const { return rootPath; }
    // <root>[/<subdirectory>]/<name>.<extension> if that file exists.
    std::optional<QString> filePath(const QString &name, const QString &extension,
                                    const QString &subdirectory = {}) const;

private:
    QString rootPath;
};
