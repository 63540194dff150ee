/*
 * Builds paths below the root and returns one only when it names an existing file, so a directory
 * of that name counts as missing.
 */
#include "Platform/ResourceLookup/ResourceLookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ResourceLookup::ResourceLookup(QString root) : rootPath(std::move(root)) {}

ResourceLookup ResourceLookup::application()
{
    // cleanPath resolves the .. in the text: /opt/x/bin gives /opt/x/share/thrumwicks.
    return ResourceLookup(QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/../share/thrumwicks")));
}

std::optional<QString> ResourceLookup::filePath(const QString &name, const QString &extension,
                                                const QString &subdirectory) const
{
    QDir directory(rootPath);
    if (!subdirectory.isEmpty())
        directory.setPath(directory.filePath(subdirectory));
    const QString path = directory.filePath(name + u'.' + extension);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}
