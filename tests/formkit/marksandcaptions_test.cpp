/*
 * Tests two things against a fake main window. The state marker shows a page's parameter state on
 * its tab and on a panel with a picture. The caption table sets texts from a language file on
 * tabs, labels, buttons, group boxes, actions, bit controls, window titles and tooltips. Each
 * marker case starts from a given tab picture and checks the tab, the panel colour and the
 * picture. The caption test applies its table once before a language file is loaded and once
 * after.
 */
#include "captiontable.h"
#include "langreader.h"
#include "lib/packedfile.h"
#include "parameterstate.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "support/qt/fakemainwindow.h"
#include "support/tempdir.h"
#include "tzeb_cfgbit.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The sheet is made before the marker, which is created on it; addTab then gives the tab widget
// ownership of the sheet.
struct Page {
    QTabWidget tabs;
    QWidget* sheet = new QWidget;
    TStateMarker marker = CreateStateMarker(sheet, "Panel", "Image");
    Page() { tabs.addTab(sheet, "Page"); }
};

} // namespace

TEST(StateMarker, ErrorOverDiffersOverNeutral)
{
    const testsupport::FakeMainWindow main;
    struct Case {
        std::uint8_t state;
        int tabBefore;
        int tabAfter;
        QColor panel;
        bool picture;
    };
    // Error shows red and sets the tab picture 0, a difference alone shows yellow, and no state
    // shows the neutral colour given, blue here, with the picture hidden.
    const Case cases[] = {
        {StateError | StateDiffers, -1, 0, Qt::red, true},
        {StateDiffers, -1, -1, Qt::yellow, true},
        // A marker alone never takes the tab's error picture away.
        {StateDiffers, 0, 0, Qt::yellow, true},
        {0, 0, 0, Qt::blue, false},
    };
    for (const Case& c : cases) {
        Page page;
        SetTabImageIndex(page.sheet, c.tabBefore);
        ShowPageStateMarker(c.state, page.sheet, page.marker, Qt::blue);
        SCOPED_TRACE(int(c.state));
        EXPECT_EQ(TabImageIndex(page.sheet), c.tabAfter);
        EXPECT_EQ(page.tabs.tabIcon(0).isNull(), c.tabAfter < 0);
        EXPECT_EQ(PanelColour(page.marker.panel), c.panel);
        EXPECT_EQ(page.marker.image->isVisibleTo(page.sheet), c.picture);
        if (c.picture) {
            // A shown picture is filled with the panel's colour.
            EXPECT_EQ(QColor(page.marker.image->Picture().pixel(0, 0)), c.panel);
        }
    }
}

// Without the fake main window, an error still marks the tab and colours the panel red, but the
// picture stays white.
TEST(StateMarker, WithoutHostTheControlsColoursAndNoPicture)
{
    Page page;
    ShowPageStateMarker(StateError, page.sheet, page.marker, Qt::blue);
    EXPECT_EQ(TabImageIndex(page.sheet), 0);
    EXPECT_EQ(PanelColour(page.marker.panel), QColor(Qt::red));
    EXPECT_EQ(QColor(page.marker.image->Picture().pixel(0, 0)), QColor(Qt::white));
    // A call with all targets null must return without crashing.
    ShowPageStateMarker(StateError, nullptr, nullptr, nullptr, Qt::blue);
}

TEST(CaptionTable, EachTargetTakesItsTextAsPlainText)
{
    QTabWidget tabs;
    auto* sheet = new QWidget;
    tabs.addTab(sheet, "design");
    QLabel label("design");
    QPushButton button("design");
    QGroupBox box("design");
    QAction action("design");
    TZEB_CfgBit bit;
    QWidget window;
    QWidget picture;
    const TCaptionTable table{
        {sheet, "CONFIGURATION", "decode"},
        {&label, "CONFIGURATION", "decode"},
        {&button, "BUTTONS", "properties"},
        {&box, "CONFIGURATION", "sensor.sensor0"},
        {&action, "CONFIGURATION", "no.such.key"},
        {&bit, "CONFIGURATION", "sensor.sensor0", TCaption::Kind::Text, "", "sensor.sensor0.function"},
        {&window, "CONFIGURATION", "sensor.sensor0", TCaption::Kind::Text, " (1)"},
        {&picture, "BUTTONS", "properties", TCaption::Kind::Hint},
        {&label, "CONFIGURATION", "decode", TCaption::Kind::Hint, "|"},
    };

    ApplyCaptions(table);
    // Before a language file is loaded, the texts stay as they were.
    EXPECT_EQ(label.text(), QStringLiteral("design"));

    const testsupport::TempDir dir;
    const LangReader language(WritePacked(dir, "lang.cfg",
                                          "{ \"CONFIGURATION\" \"Parameters\"\n"
                                          "  \"decode\" \"<b>Decode</b>\" \"\" 0\n"
                                          "  \"sensor.sensor0\" \"Sensor 1\" \"\" 0\n"
                                          "  \"sensor.sensor0.function\" \"function\" \"\" 0\n"
                                          "}\n"
                                          "{ \"BUTTONS\" \"Buttons\" \"properties\" \"Options|more\" \"\" 0 }\n"));
    ApplyCaptions(table);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("<b>Decode</b>"));
    EXPECT_EQ(label.text(), QStringLiteral("<b>Decode</b>"));
    // Markup in the text is kept as literal characters, not rendered.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(button.text(), QStringLiteral("Options|more"));
    EXPECT_EQ(box.title(), QStringLiteral("Sensor 1"));
    // A key missing from the file is shown as the key itself.
    EXPECT_EQ(action.text(), QStringLiteral("no.such.key"));
    // The bit control's label joins the key's text and the extra key's text with a space.
    EXPECT_EQ(bit.CmpLabelCaption(), QStringLiteral("Sensor 1 function"));
    EXPECT_EQ(bit.CaptionLabel()->textFormat(), Qt::PlainText);
    // The suffix is appended to the looked-up text.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sensor 1 (1)"));
    // A hint takes only the part before '|', where a button text keeps the whole string.
    EXPECT_EQ(picture.toolTip(), QStringLiteral("Options"));
    // Markup in a hint is shown as it stands.
    EXPECT_FALSE(label.toolTip().contains(QStringLiteral("<b>")));
    EXPECT_TRUE(label.toolTip().contains(QStringLiteral("&lt;b&gt;Decode&lt;/b&gt;")));
}
