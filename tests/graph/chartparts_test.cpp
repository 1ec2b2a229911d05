/*
 * Exercises the chart-part widgets and their registration. It covers the test component's edit
 * box, which detaches and reattaches, and a placeholder that paints nothing. It also checks the
 * component palette filled by each part's Register call and the shared library that carries the
 * pictures and a plain registration entry point.
 */
#include "palette.h"
#include "tzeb_graph.h"
#include "tzeb_testcomponent.h"
#include "tzeb_vl8graph.h"

#include "qt/packageloader.h"

#include <gtest/gtest.h>

#include <QLibrary>
#include <QLineEdit>

namespace {

TEST(ChartpartsTest, TestComponentAttachesAndDetachesItsEditBox)
{
    TZEB_TestComponent panel;
    QLineEdit* edit = panel.EditBox();
    EXPECT_TRUE(panel.Edit());
    EXPECT_EQ(edit->parentWidget(), &panel);
    EXPECT_EQ(edit->pos(), QPoint(20, 20));
    EXPECT_FALSE(edit->isHidden());

    // Switching editing off takes the edit box out of the widget tree but keeps the same object,
    // so the pointer taken above stays usable and reattaches at its old place.
    panel.SetEdit(false);
    EXPECT_FALSE(panel.Edit());
    EXPECT_EQ(edit->parentWidget(), nullptr);
    EXPECT_TRUE(panel.findChildren<QLineEdit*>().isEmpty());
    panel.SetEdit(true);
    EXPECT_EQ(edit->parentWidget(), &panel);
    EXPECT_EQ(edit->pos(), QPoint(20, 20));

    // Anchored right and bottom: it keeps its distance to those edges.
    panel.show();
    EXPECT_EQ(panel.EditAnchors(), TZEB_TestComponent::akRight | TZEB_TestComponent::akBottom);
    // Growing by 10 and 5 moves the box from 20,20 to 30,25, keeping its distance to the right and
    // bottom edges.
    panel.resize(panel.width() + 10, panel.height() + 5);
    EXPECT_EQ(edit->pos(), QPoint(30, 25));
}

TEST(ChartpartsTest, PlaceHolderDrawsNothingOfItsOwn)
{
    QWidget host;
    host.resize(100, 100);
    // The host fills itself with magenta, so any pixel the placeholder painted would differ; the
    // samples cover its corners and middle within 10..59.
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 255));
    host.setPalette(palette);
    auto* placeHolder = new TZEB_VL8Graph(&host);
    placeHolder->setGeometry(10, 10, 50, 50);
    QImage image(host.size(), QImage::Format_RGB32);
    host.render(&image);
    for (const QPoint p : {QPoint(11, 11), QPoint(35, 35), QPoint(59, 59)})
        EXPECT_EQ(QColor(image.pixel(p)), QColor(255, 0, 255));
}

TEST(ChartpartsTest, PaletteEntriesOnTheirPage)
{
    Zeb_graph::Register();
    Zeb_vl8graph::Register();
    Zeb_testcomponent::Register();
    // Registering the graph a second time adds no second entry, so three parts still give a
    // palette of three.
    Zeb_graph::Register();
    ASSERT_EQ(chartparts::Palette().size(), 3u);
    for (const auto& entry : chartparts::Palette())
        EXPECT_EQ(entry.page, "Quarn ZEB");
    const chartparts::PaletteEntry* graphEntry = chartparts::FindComponent("TZEB_Graph");
    ASSERT_NE(graphEntry, nullptr);
    EXPECT_EQ(graphEntry->bitmap, "TZEB_GRAPH");
    QWidget host;
    QWidget* made = graphEntry->create(&host);
    EXPECT_NE(dynamic_cast<TZEB_Graph*>(made), nullptr);
    EXPECT_EQ(chartparts::FindComponent("TZEB_TestComponent")->bitmap, "TZEB_TESTCOMPONENT");
    // An unknown class name yields null rather than throwing.
    EXPECT_EQ(chartparts::FindComponent("none"), nullptr);
}

TEST(ChartpartsTest, PackageCarriesItsPicturesAndRegistration)
{
    const plat::PackageLoader package(TZEB_Graph::kPackageName);
    // The package is looked up in the program's folder; the message names that folder when loading
    // fails.
    ASSERT_TRUE(package.IsLoaded()) << "libchartparts.so in " << plat::PackageLoader::ProgramFolder().toStdString();
    const struct {
        const char* name;
        int size;
    } pictures[] = {
        {TZEB_Graph::kButtonClear, 16},
        {TZEB_Graph::kButtonZoomAll, 16},
        {TZEB_Graph::kButtonZoomIn, 16},
        {TZEB_Graph::kButtonZoomOut, 16},
        {TZEB_Graph::kButtonZoomMouse, 16},
        {"TZEB_GRAPH", 24},
        {"TZEB_VL8GRAPH", 24},
        {"TZEB_TESTCOMPONENT", 32},
    };
    for (const auto& p : pictures) {
        const QImage picture = package.Picture(p.name);
        ASSERT_FALSE(picture.isNull()) << p.name;
        EXPECT_EQ(picture.size(), QSize(p.size, p.size)) << p.name;
        // Reducing to an 8-bit indexed copy and counting its colours checks that each picture uses
        // at most 16 colours.
        EXPECT_LE(picture.convertToFormat(QImage::Format_Indexed8).colorCount(), 16) << p.name;
    }
    QLibrary library(plat::PackageLoader::ProgramFolder() + "/libchartparts.so");
    // The entry point is resolved by its plain name and cast to a function with no arguments and
    // no result.
    auto registerAll = reinterpret_cast<void (*)()>(library.resolve("ChartpartsRegister"));
    ASSERT_NE(registerAll, nullptr);
    registerAll();
    // A second symbol must not resolve, so only the registration entry is reachable from outside.
    EXPECT_EQ(library.resolve("_ZN10chartparts7PaletteEv"), nullptr) << "the package exports its entry only";
}

} // namespace
