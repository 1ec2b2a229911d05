/*
 * Exercises the whole form that Dxr14Fixture opens on the sample project. It checks how the form
 * sizes itself into the fake main window and which pages the refresh for a changed path redraws.
 * It also checks that every page renders with the sample's values and that every bound path exists
 * in the layout with sound limits, selections and language captions. Finally, it checks that a
 * layout lacking a page's group leaves that page's controls untagged and that the link boxes keep
 * their captions inside the frame in three languages.
 */
#include "dxr14fixture.h"
#include "langtext.h"
#include "plainbinding.h"
#include "qt/picturewidget.h"
#include "tdxr14communicationpage.h"
#include "tdxr14controlpage.h"
#include "tdxr14decodepage.h"
#include "tdxr14oscilatedmirrorpage.h"
#include "tdxr14outputpage.h"
#include "tdxr14referencecodepage.h"
#include "tdxr14sensorpage.h"
#include "tdxr14switchpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace {

using Dxr14Form = Dxr14Fixture;

} // namespace

TEST_F(Dxr14Form, SizesItselfIntoTheMainWindowAndCentresItsPages)
{
    // The main window reports 1024 by 768 with a 200-pixel project bar; the frame gets 812, which
    // is 12 less than the 824 beside the bar, and starts at x 0.
    main.mainSize = {1024, 768};
    main.projectBarWidth = 200;
    form->FormShow();
    EXPECT_EQ(form->FrameWindow()->width(), 812);
    EXPECT_EQ(form->FrameWindow()->x(), 0);
    // Adding the frame's overhead, its height less the form's height, makes the form itself
    // exactly 500 high.
    form->FrameWindow()->resize(form->FrameWindow()->width(), 500 + form->FrameWindow()->height() - form->height());
    form->FormResize();
    ASSERT_EQ(form->height(), 500);
    // Centred 15 pixels above the middle, taller by a second row of tabs.
    EXPECT_GT(form->GraphicConfigPageControl->height(), 401);
    EXPECT_EQ(form->GraphicConfigPageControl->y(), (500 - form->GraphicConfigPageControl->height()) / 2 - 15);
    // Nine tabs: decode, output, control, communication, reference code, sensor, two switches and
    // the oscillated mirror.
    EXPECT_EQ(form->GraphicConfigPageControl->count(), 9);
}

TEST_F(Dxr14Form, AChangedPathRedrawsThePagesItNamesCaseSensitively)
{
    // Redrawn gives the names of the redrawn pages in order with repeats, so a page can appear
    // twice, as Sensor and Control do for the sensor's character.
    const std::map<std::string, std::vector<std::string>> cases{
        {"CONTROL.ACTIVATION.SENSOR0_CHAR_ON", {"Sensor", "Control", "Sensor", "Control"}},
        {"DECODE.PROPERTY.LABELS_TO_DECODE", {"Decode"}},
        {"CONTROL.DEACTIVATION.DEC_OUTPUT_TIME", {"Output", "Sensor", "Control"}},
        {"SWITCH.SWITCH0.ACTIVATION.AUTO_CONTROL", {"Sensor", "Control", "Switch1", "Switch2"}},
        {"OSCILATED_MIRROR.MODE", {"OscilatedMirror"}},
        {"COMMUNICATION.SERIAL_0.DATAMODE", {"Communication"}},
        {"control.activation.sensor0_char_on", {}},
    };
    for (const auto& [path, pages] : cases)
        EXPECT_EQ(Redrawn(path), pages) << path;
    // The labels' count redraws the output monitor without the rest of the Output page.
    TDXR14OutputPage& output = *form->Pages().output;
    Set("DECODE.PROPERTY.LABELS_TO_DECODE", "1");
    // The monitor's size is taken before the refresh; after it, a single label must have changed
    // that size, although only the decode path was named.
    const QSize before = output.OutputMonitorImage->Picture().size();
    form->RefreshPagesForChangedParameter("DECODE.PROPERTY.LABELS_TO_DECODE");
    EXPECT_NE(output.OutputMonitorImage->Picture().size(), before);
}

TEST_F(Dxr14Form, EveryPageOfTheSampleReaderRendersDrawn)
{
    const TDXR14Pages& p = form->Pages();
    const std::pair<TFormPage*, const char*> pages[] = {{p.decode, "dxr14_decode.png"},
                                                        {p.output, "dxr14_output.png"},
                                                        {p.control, "dxr14_control.png"},
                                                        {p.communication, "dxr14_communication.png"},
                                                        {p.referenceCode, "dxr14_referencecode.png"},
                                                        {p.sensor, "dxr14_sensor.png"},
                                                        {p.switches[0], "dxr14_switch1.png"},
                                                        {p.switches[1], "dxr14_switch2.png"},
                                                        {p.oscilatedMirror, "dxr14_oscilatedmirror.png"}};
    for (const auto& [page, file] : pages) {
        // Every third pixel in both directions is sampled; more than four distinct colours means
        // more than a plain background was drawn.
        const QImage shot = Render(page->Sheet(), file);
        // Something besides the background is drawn.
        std::map<QRgb, int> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                ++colours[shot.pixel(x, y)];
        EXPECT_GT(colours.size(), 4u) << file;
    }
    // The sample's values reach the pages.
    EXPECT_EQ(p.decode->SlotElementNumber[0]->text(), "4-30");
    // The combo shows the caption the language texts give to the code 128 item of slot 2.
    EXPECT_EQ(p.decode->SlotType[1]->currentText().toStdString(),
              LangText("CONFIGURATION", "decode.code2.type.code_128_ean_128").toStdString());
    EXPECT_TRUE(p.sensor->Sensors[0].enabled->isChecked());
    EXPECT_EQ(p.sensor->Sensors[0].debounce.edit->text(), "50");
    EXPECT_EQ(p.output->OutputNoReadString->text(), "NOREAD");
    EXPECT_EQ(p.oscilatedMirror->OscilatedMirrorAreaXStart->text(), "10");
}

TEST_F(Dxr14Form, TheLayoutHoldsEveryBoundPathWithLimitsAndSelections)
{
    std::vector<const TPlainBinding*> rows;
    // Collects the rows of every page's binding table, over 80 in all.
    for (TFormPage* page : form->PageList())
        for (const TPlainBinding& row : page->PlainBindings())
            rows.push_back(&row);
    ASSERT_GT(rows.size(), 80u);
    const VlCfgConfigLayout::ParamList& roots = manager->GetLayout().GetRootParameters();
    for (const TPlainBinding* row : rows) {
        // FindExactPath looks the path up with case included and expects a group where the row's
        // kind says so; the widget's tag must be that very parameter.
        const VlCfgConfigLayout::Parameter* parameter = FindExactPath(roots, row->path, row->kind == TPlainKind::Group);
        ASSERT_NE(parameter, nullptr) << row->path;
        EXPECT_EQ(ParameterTag(row->widget), parameter) << row->path;
        // Structures have no limits or address of their own to check.
        if (parameter->GetType() == VlCfgConfigLayout::Parameter::STRUCTURE)
            continue;
        EXPECT_LE(parameter->GetMinimum(), parameter->GetMaximum()) << row->path;
        EXPECT_LT(parameter->GetAddress(), 446u) << row->path << " lies where the reader never writes";
        if (parameter->GetType() == VlCfgConfigLayout::Parameter::BYTE_SELECTION ||
            parameter->GetType() == VlCfgConfigLayout::Parameter::WORD_SELECTION) {
            // A selection needs items for its combo to fill.
            EXPECT_FALSE(parameter->GetParamList().empty()) << row->path;
        }
    }
    // Every caption of the form's parameters is in the language texts.
    VlCfgConfigLayout::SerialIterator walk(manager->GetLayout());
    // SerialIterator hands out every parameter of the layout in turn.
    while (walk.HasMore()) {
        VlCfgConfigLayout::Parameter* parameter = nullptr;
        walk.Next(parameter);
        std::string key = parameter->GetPathName();
        // tolower gets unsigned char values, since a negative char lies outside its defined input.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        // An answer equal to the key itself counts as a missing caption.
        EXPECT_NE(LangReader::GetText("CONFIGURATION", key), key) << key;
    }
}

TEST_F(Dxr14Form, ALayoutWithoutAPageGroupLeavesItsControlsUnbound)
{
    TDXR14OscilatedMirrorPage& mirror = *form->Pages().oscilatedMirror;
    // The sample layout has the mirror group, so the mode button starts out tagged.
    ASSERT_NE(ParameterTag(mirror.OscilatedMirrorOperateModeToolButton), nullptr);
    // A layout of another firmware without the mirror: the bindings of the old one are gone.
    const std::string text = "\"DECODE\" \"STRUCTURE\" 1 {\n    <1 >14 \"LABELS_TO_DECODE\" \"BYTE\" 0\n}\n";
    // The other layout holds only DECODE.LABELS_TO_DECODE.
    std::istringstream in(text);
    VlCfgConfigLayout other(in);
    // Copies the page's table so that each row can be checked after rebinding.
    TPlainBindingTable table = mirror.PlainBindings();
    LayoutValueSource source(other);
    // The layout source is current only while the page rebinds, and it is reset to nullptr before
    // source leaves scope.
    CfgValueSource::SetCurrent(&source);
    mirror.InitComponentWidthParameters();
    CfgValueSource::SetCurrent(nullptr);
    for (const TPlainBinding& row : table)
        EXPECT_EQ(ParameterTag(row.widget), nullptr) << row.path;
}

TEST_F(Dxr14Form, TheLinkBoxesShowTheirCaptionsWholeInEveryLanguage)
{
    const TDXR14Pages& p = form->Pages();
    // Each language is switched on in turn, and the three pages with link boxes are rendered
    // before their boxes are checked.
    for (const std::string code : {"eng", "de", "fr"}) {
        UseLanguage(code);
        const std::pair<TFormPage*, const char*> pages[] = {
            {p.sensor, "sensor"}, {p.referenceCode, "referencecode"}, {p.control, "control"}};
        for (const auto& [page, name] : pages) {
            Render(page->Sheet(), "dxr14_" + code + "_" + name + ".png");
        }
        const plat::PictureWidget* boxes[] = {
            p.sensor->Sensors[0].link, p.sensor->Sensors[1].link, p.referenceCode->ReferenceCodeSwitch1,
            p.referenceCode->ReferenceCodeSwitch2, p.control->ControlDecodeSymbolImage};
        for (const plat::PictureWidget* box : boxes) {
            // Boxes the page hides are skipped.
            if (!box->isVisibleTo(box->parentWidget()))
                continue;
            // The ink inside the frame (its right and bottom lines one in from the edge) keeps off it:
            // nothing runs over the box's edge.
            const QImage& picture = box->Picture();
            // Pixel (2, 2) lies inside the frame and stands for the background.
            const QColor background = picture.pixelColor(2, 2);
            QRect ink;
            for (int y = 1; y < picture.height() - 2; ++y)
                for (int x = 1; x < picture.width() - 2; ++x)
                    if (picture.pixelColor(x, y) != background)
                        ink |= QRect(x, y, 1, 1);
            EXPECT_FALSE(ink.isEmpty()) << code << " " << box->objectName().toStdString();
            // The ink must fit in the picture inset by 3 on every side, so any text touching the
            // frame fails, with its bounds printed.
            EXPECT_TRUE(QRect(3, 3, picture.width() - 6, picture.height() - 6).contains(ink))
                << code << " " << box->objectName().toStdString() << " ink " << ink.x() << "," << ink.y() << " "
                << ink.width() << "x" << ink.height();
        }
    }
}
