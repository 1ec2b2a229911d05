/*
 * Exercises plat::PackageLoader, which loads a shared library named lib<name>.so from a given
 * folder and reads its pictures by resource name. The test copies the test package into a
 * temporary folder, reads its five button pictures, then renames the library away and writes a
 * non-library file, checking that each failure gives an unloaded loader and null pictures, not a
 * crash.
 */
#include "qt/packageloader.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdio>

namespace {

// The five picture names that the test package carries.
const char* const kButtons[] = {"TZEB_GRAPH_BUTTON_CLEAR", "TZEB_GRAPH_BUTTON_ZOOM_ALL", "TZEB_GRAPH_BUTTON_ZOOM_IN",
                                "TZEB_GRAPH_BUTTON_ZOOM_OUT", "TZEB_GRAPH_BUTTON_ZOOM_MOUSE"};

TEST(PackageLoaderTest, PicturesByNameAndEmptyWhenThePackageIsGone)
{
    testsupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.Path());
    // Working on a copy lets the test rename the library later without touching the one in the
    // build tree.
    ASSERT_TRUE(QFile::copy(DCT_TEST_PACKAGE_DIR "/libchartparts.so", folder + "/libchartparts.so"));
    {
        plat::PackageLoader chartparts("chartparts", folder);
        ASSERT_TRUE(chartparts.IsLoaded());
        for (const char* name : kButtons) {
            const QImage picture = chartparts.Picture(name);
            ASSERT_FALSE(picture.isNull()) << name;
            EXPECT_EQ(picture.size(), QSize(16, 16)) << name;
            // The bottom-left pixel (0,15) of each picture is white.
            EXPECT_EQ(QColor(picture.pixel(0, 15)), QColor(Qt::white)) << "white is the transparent colour";
        }
        EXPECT_TRUE(chartparts.Picture("TZEB_GRAPH_BUTTON_NONE").isNull());
        // A name shaped like a path finds nothing.
        EXPECT_TRUE(chartparts.Picture("../chartparts/TZEB_GRAPH_BUTTON_CLEAR").isNull());
    }
    // Load, copy and release, as the controls take their pictures.
    const QImage kept = plat::PackageLoader::LoadPicture("chartparts", "TZEB_GRAPH_BUTTON_CLEAR", folder);
    EXPECT_FALSE(kept.isNull());

    // Renamed, the file no longer matches lib<name>.so, so the loader cannot find it.
    ASSERT_EQ(std::rename((dir / "libchartparts.so").c_str(), (dir / "libchartparts.so.away").c_str()), 0);
    plat::PackageLoader gone("chartparts", folder);
    EXPECT_FALSE(gone.IsLoaded());
    EXPECT_TRUE(gone.Picture("TZEB_GRAPH_BUTTON_CLEAR").isNull());
    EXPECT_TRUE(plat::PackageLoader::LoadPicture("vazode", "1", folder).isNull());
    EXPECT_EQ(kept.size(), QSize(16, 16)) << "a copied picture outlives the package";

    // A file of that name that is no library.
    dir.WriteFile("libvazode.so", "not a library");
    plat::PackageLoader broken("vazode", folder);
    EXPECT_FALSE(broken.IsLoaded());
    EXPECT_TRUE(broken.Picture("1").isNull());
}

} // namespace
