/*
 * Loads a package library lib<name>.so from a folder and, while it is loaded, reads pictures from
 * the Qt resources under ":/packages/<name>/"; a loaded library is unloaded when the loader is
 * destroyed.
 */
#include "qt/packageloader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace plat {

PackageLoader::PackageLoader(const QString& name, const QString& folder) : name_(name)
{
    const QString dir = folder.isEmpty() ? ProgramFolder() : folder;
    const QString file = dir + QStringLiteral("/lib") + name + QStringLiteral(".so");
    // Only the file itself: no search path, no other spelling.
    if (!QFileInfo(file).isFile())
        return;
    library_ = std::make_unique<QLibrary>(file);
    loaded_ = library_->load();
}

PackageLoader::~PackageLoader()
{
    if (loaded_)
        library_->unload();
}

QImage PackageLoader::Picture(const QString& resourceName) const
{
    // A '/' could reach resources outside the package's own folder, so such names are refused.
    if (!loaded_ || resourceName.isEmpty() || resourceName.contains(QLatin1Char('/')))
        return QImage();
    QImage picture(QStringLiteral(":/packages/") + name_ + QLatin1Char('/') + resourceName);
    // A deep copy, so that the picture outlives the package's resources.
    return picture.copy();
}

QImage PackageLoader::LoadPicture(const QString& name, const QString& resourceName, const QString& folder)
{
    const PackageLoader package(name, folder);
    // The loader and its library go when this returns, which is why Picture hands back a deep
    // copy.
    return package.Picture(resourceName);
}

QString PackageLoader::ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace plat
