#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QLibrary;

namespace plat {

// A component package (vazode, chartparts): a shared library lib<name>.so beside the program that
// carries pictures as Qt resources. Loading it registers its pictures; a picture is fetched by its
// resource name ("TZEB_GRAPH_BUTTON_CLEAR"). A package that is missing or does not load, or a name it
// does not carry, gives an empty picture; nothing is reported. The package stays loaded while the
// object lives.
class PackageLoader {
public:
    // Loads lib<name>.so from folder, by default the program's folder.
    explicit PackageLoader(const QString& name, const QString& folder = QString());
    ~PackageLoader();
    PackageLoader(const PackageLoader&) = delete;
    PackageLoader& operator=(const PackageLoader&) = delete;

    bool IsLoaded() const { return loaded_; }
    QImage Picture(const QString& resourceName) const;

    // Loads the package, copies one picture and releases the package again.
    static QImage LoadPicture(const QString& name, const QString& resourceName, const QString& folder = QString());
    // The folder of the running program.
    static QString ProgramFolder();

private:
    QString name_;
    std::unique_ptr<QLibrary> library_;
    bool loaded_ = false;
};

} // namespace plat
