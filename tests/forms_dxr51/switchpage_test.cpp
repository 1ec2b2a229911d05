// The Switch page: its logic picture as plain drawing, the page over the test layout, and the page of
// the sample project's device rendered for a reviewer.
#include "dxr51fixture.h"
#include "dxr51samplefixture.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "support/qt/pointerevents.h"
#include "switchlogic.h"
#include "tdxr5xswitchpage.h"
#include "timagetoolbutton.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"

#include <QLabel>
#include <QScrollArea>

namespace {

using Change = testsupport::FakeMainWindow::Change;

const QColor Background(240, 240, 240);

// The picture mode of the delivered layout with both lists at the left.
TSwitchLogicInput Compact(unsigned activation = 0, unsigned deactivation = 0)
{
    TSwitchLogicInput in;
    in.activationPanel = QRect(20, 27, 45, 127);
    in.deactivationPanel = QRect(20, 179, 45, 127);
    in.portImage = QRect(513, 156, 16, 16);
    in.imageLeft = 2;
    in.imageTop = 7;
    in.activation = activation;
    in.deactivation = deactivation;
    in.pulseWidth = 500;
    in.pulseWidthMaximum = 1000;
    in.pulseWidthControlWidth = 171;
    in.pulseWidthLabelSize = 90;
    in.pulseWidthComponentSize = 60;
    in.background = Background;
    return in;
}

struct Drawn {
    QImage picture{528, 320, QImage::Format_RGB32};
    QImage arrow{9, 9, QImage::Format_RGB32};
    TSwitchDiagramGeometry geometry = TSwitchDiagramGeometry::Of(270, 186);
    TSwitchLogicPicture result;

    explicit Drawn(const TSwitchLogicInput& in, int start = 274)
    {
        geometry.SwitchPulseWidthStart = start;
        plat::Canvas canvas(picture);
        plat::Canvas arrowCanvas(arrow);
        result = PaintSwitchLogic(canvas, &arrowCanvas, geometry, in);
    }
    QColor At(int x, int y) const { return picture.pixelColor(x, y); }
};

} // namespace

TEST(SwitchLogic, BlocksFollowTheListsAndAListOfFiveWidens)
{
    TSwitchLogicLayout l = LayOutSwitchLogic(Compact());
    EXPECT_EQ(l.yOut, 157);
    EXPECT_EQ((std::vector<int>{l.activationGate.left, l.activationGate.right, l.activationGate.top,
                                l.activationGate.bottom, l.deactivationGate.top, l.deactivationGate.bottom}),
              (std::vector<int>{85, 125, 20, 147, 172, 299}));
    EXPECT_EQ((std::vector<int>{l.flipFlop.left, l.flipFlop.right, l.flipFlop.top, l.flipFlop.bottom, l.pulseBlock.left,
                                l.pulseBlock.right, l.diagramBox.left, l.diagramBox.right}),
              (std::vector<int>{145, 185, 94, 221, 205, 245, 265, 493}));
    EXPECT_EQ((std::vector<int>{l.signalInvertLeft, l.pulseWidthLeft, l.pulseWidthUnitLeft}),
              (std::vector<int>{187, 270, 446}));

    // Both gates stand behind the wider list; the pulse box still ends 20 pixels before the port.
    TSwitchLogicInput wide = Compact();
    wide.deactivationPanel.setWidth(61);
    l = LayOutSwitchLogic(wide);
    EXPECT_EQ(l.activationGate.left, 101);
    EXPECT_EQ(l.diagramBox.left, 281);
    EXPECT_EQ(l.diagramBox.right, 493);

    struct Shape {
        int entries;
        TConditionListShape shape;
    };
    for (const Shape& c :
         std::initializer_list<Shape>{{0, {45, 40, 1}}, {4, {45, 40, 121}}, {5, {61, 56, 153}}, {10, {61, 56, 303}}}) {
        const TConditionListShape s = ConditionListShape(c.entries);
        EXPECT_EQ((std::vector<int>{s.panelWidth, s.scrollBoxWidth, s.scrollRange}),
                  (std::vector<int>{c.shape.panelWidth, c.shape.scrollBoxWidth, c.shape.scrollRange}))
            << c.entries;
    }
    for (const auto& [tag, event] : std::initializer_list<std::pair<int, int>>{
             {1, 0}, {16, 4}, {512, 9}, {0, -1}, {3, -1}, {1024, -1}, {-512, -1}})
        EXPECT_EQ(SwitchEventOfTag(tag), event) << tag;
    EXPECT_EQ(SwitchConditionPath(1, false, 4), "switch.switch1.deactivation.good_read");
    // A maximum of none keeps the pulse arrow at the start; no value takes it beyond its range.
    for (const auto& [value, maximum, left] : std::initializer_list<std::array<std::int32_t, 3>>{
             {500, 1000, 365}, {5, 0, 275}, {5, -1, 275}, {INT32_MAX, 1, 455}, {-7, 1000, 275}})
        EXPECT_EQ(PulseArrowLeft(275, 180, value, maximum), left) << value << "/" << maximum;
}

TEST(SwitchLogic, DrawsUpToFourInputsPerGateThePulseAndItsArrow)
{
    // Seven activation conditions still give four inputs; no deactivation condition none.
    const Drawn d(Compact(0x7F, 0));
    for (const int y : {35, 66, 97, 128})
        EXPECT_EQ(d.At(40, y), QColor(Qt::black)) << y;
    EXPECT_EQ(d.At(40, 159), Background);
    EXPECT_EQ(d.At(40, 187), Background);

    // The diagram's axis starts at 275 and the arrow stands at 500 of 1000 over 180 pixels.
    EXPECT_EQ(d.geometry.SwitchPulseWidthStart, 275);
    EXPECT_EQ(d.result.pulseWidthArrowLeft, 365);
    EXPECT_EQ(d.arrow.pixelColor(4, 6), QColor(Qt::red));
    EXPECT_EQ(d.arrow.pixelColor(1, 1), Background);
    // Set until the arrow, then reset; the leader from the control at 410.
    EXPECT_EQ(d.At(300, 138), QColor(Qt::red));
    EXPECT_EQ(d.At(400, 176), QColor(Qt::red));
    EXPECT_EQ(d.At(410, 190), QColor(Qt::red));
    EXPECT_EQ(d.At(500, 157), QColor(Qt::black));

    // Inverted: the circle at the pulse block and the pulse drawn from the other level.
    TSwitchLogicInput inverted = Compact();
    inverted.inverted = true;
    const Drawn i(inverted);
    EXPECT_EQ(i.At(248, 154), QColor(Qt::black));
    EXPECT_EQ(i.At(300, 176), QColor(Qt::red));
    EXPECT_EQ(i.At(400, 138), QColor(Qt::red));

    // A duration of 0 keeps the output set: a break near the middle, the arrow at the start.
    TSwitchLogicInput held = Compact();
    held.pulseWidth = 0;
    const Drawn h(held);
    EXPECT_EQ(h.result.pulseWidthArrowLeft, 275);
    EXPECT_EQ(h.At(350, 138), QColor(Qt::red));
    EXPECT_EQ(h.At(361, 138), Background);
    EXPECT_EQ(h.At(400, 138), QColor(Qt::red));
    EXPECT_EQ(h.At(400, 176), Background);

    // With the palette shown the picture stops behind the flip-flop, and the diagram keeps its start.
    TSwitchLogicInput editing = Compact();
    editing.paletteShown = true;
    const Drawn e(editing, 999);
    EXPECT_EQ(e.result.pulseWidthArrowLeft, -1);
    EXPECT_EQ(e.geometry.SwitchPulseWidthStart, 999);
    EXPECT_EQ(e.At(186, 157), QColor(Qt::black));
    EXPECT_EQ(e.At(300, 138), Background);
    EXPECT_EQ(e.At(265, 100), Background);
}

namespace {

class SwitchPage : public Dxr51Fixture {
protected:
    void SetUp() override
    {
        Dxr51Fixture::SetUp();
        source.Values("SWITCH.SWITCH0.PULSE_DURATION", "500", "500");
        form = Open();
        page = form->Pages().switchPage;
    }
    std::vector<int> Pictures(const std::array<TImageToolButton*, SwitchEventCount>& list) const
    {
        std::vector<int> shown;
        for (const TImageToolButton* button : list)
            if (!button->isHidden())
                shown.push_back(button->ImageIndex());
        return shown;
    }
    TGraphicConfigDXR51Form* form = nullptr;
    TDXR5xSwitchPage* page = nullptr;
};

} // namespace

TEST_F(SwitchPage, AddRecordsOneWithRefreshAndRemoveRecordsZero)
{
    TImageToolButton* goodRead = page->Switch1FunctionToolButton[4];
    goodRead->click();
    EXPECT_EQ(page->FunctionTag, 16);
    EXPECT_TRUE(page->Switch1ActivationInputButton->isEnabled());
    EXPECT_TRUE(page->Switch1DeactivationInputButton->isEnabled());

    page->Switch1ActivationInputButton->click();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SWITCH.SWITCH0.ACTIVATION.GOOD_READ", "1", true}}));
    // The refresh rebuilt the list; the chosen event was released and both add buttons are off.
    EXPECT_EQ(Pictures(page->Switch1ActivationToolButton), (std::vector<int>{4}));
    EXPECT_EQ(page->ActivationBits, 16u);
    EXPECT_FALSE(goodRead->isChecked());
    EXPECT_FALSE(page->Switch1ActivationInputButton->isEnabled());
    EXPECT_FALSE(page->Switch1DeactivationInputButton->isEnabled());

    // The event is in the activation list now: only the deactivation list takes it.
    goodRead->click();
    EXPECT_FALSE(page->Switch1ActivationInputButton->isEnabled());
    EXPECT_TRUE(page->Switch1DeactivationInputButton->isEnabled());

    page->Switch1ActivationToolButton[0]->click();
    EXPECT_FALSE(goodRead->isChecked());
    EXPECT_FALSE(page->Switch1ActivationInputButton->isEnabled());
    EXPECT_TRUE(page->Switch1ActivationOutputButton->isEnabled());
    page->Switch1ActivationOutputButton->click();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SWITCH.SWITCH0.ACTIVATION.GOOD_READ", "0", true}}));
    EXPECT_TRUE(Pictures(page->Switch1ActivationToolButton).empty());
    EXPECT_FALSE(page->Switch1ActivationOutputButton->isEnabled());
    EXPECT_FALSE(page->Switch1DeactivationOutputButton->isEnabled());

    // Without a single chosen condition (the display's set of two) nothing is removed.
    source.Values("SWITCH.SWITCH0.DEACTIVATION.STOP_DECODING", "1", "0");
    source.Values("SWITCH.SWITCH0.DEACTIVATION.BAD_READ", "1", "0");
    page->DisplayPageSwitchExecute(page->Sheet());
    page->Switch1DeactivationOutputButtonClick();
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(SwitchPage, TheListsShowTheConditionsInBitOrderAndAreMarked)
{
    for (int event = 0; event < SwitchEventCount; ++event)
        source.Values("SWITCH.SWITCH0.ACTIVATION." +
                          QString(SwitchEventNames[std::size_t(event)]).toUpper().toStdString(),
                      "1", "1");
    // Any value but 0 counts as set; this one lies beyond its limit.
    source.Values("SWITCH.SWITCH0.ACTIVATION.GOOD_READ", "2", "1");
    source.Values("SWITCH.SWITCH0.DEACTIVATION.BAD_READ", "1", "0");
    page->DisplayPageSwitchExecute(page->Sheet());

    EXPECT_EQ(Pictures(page->Switch1ActivationToolButton), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Pictures(page->Switch1DeactivationToolButton), (std::vector<int>{5}));
    EXPECT_EQ(page->Switch1DeactivationToolButton[0]->toolTip(), page->Switch1FunctionLabel[5]->text());
    EXPECT_EQ(page->Switch1ActivationPanel.panel->width(), 61);
    EXPECT_EQ(page->Switch1ActivationScrollBox->widget()->height(), 303);
    EXPECT_EQ(page->Switch1DeactivationPanel.panel->width(), 45);
    EXPECT_EQ(page->Switch1DeactivationScrollBox->widget()->height(), 31);
    EXPECT_EQ(TabImageIndex(page->Sheet()), 0);
    EXPECT_EQ(PanelColour(page->Switch1ActivationPanel.panel), QColor(Qt::red));
    EXPECT_EQ(PanelColour(page->Switch1DeactivationPanel.panel), QColor(Qt::yellow));
    // Four input lines into the activation gate, which moved behind the wider list.
    const QImage& picture = page->Switch1Image->Picture();
    EXPECT_EQ(picture.pixelColor(40, 128), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(90, 35), QColor(Qt::black));
}

TEST_F(SwitchPage, ThePaletteSlidesInOverTheListsAndOutBeyondThem)
{
    const auto shown = [this] {
        return std::vector<bool>{page->PaletteShown, !page->Switch1FunctionPanel->isHidden(),
                                 !page->Switch1PulseWidth->isHidden(), !page->Switch1PortImage->isHidden(),
                                 !page->Switch1PulseDelay->isHidden()};
    };
    // The first display ends with the palette hidden and the whole picture.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true, false}));
    EXPECT_EQ(page->Switch1ActivationPanel.panel->x(), 20);

    struct Move {
        QPoint at;
        bool stays;
    };
    for (const Move& m : std::initializer_list<Move>{{{200, 100}, true},
                                                     {{3, 3}, true},
                                                     {{414, 318}, true},
                                                     {{415, 100}, false},
                                                     {{100, 319}, false},
                                                     {{2, 100}, false},
                                                     {{100, 2}, false}}) {
        MoveOn(page->Switch1ActivationToolBar, {5, 5});
        ASSERT_EQ(shown(), (std::vector<bool>{true, true, false, false, false}));
        EXPECT_EQ(page->Switch1ActivationPanel.panel->x(), 339);
        EXPECT_EQ(page->Switch1DeactivationPanelLabel->x(), 322);
        EXPECT_EQ(page->Switch1FunctionPanel->width(), 275);
        EXPECT_FALSE(page->Switch1ActivationInputButton->isHidden());
        MoveOn(page->Switch1Image, m.at);
        EXPECT_EQ(page->PaletteShown, m.stays) << m.at.x() << "," << m.at.y();
        // A display keeps the layout, the pulse delay hidden.
        page->DisplayPageSwitchExecute(page->Sheet());
        EXPECT_EQ(page->PaletteShown, m.stays);
        EXPECT_TRUE(page->Switch1PulseDelay->isHidden());
        page->SwitchZoomInFunctionPanelExecute(page->Sheet());
    }
    EXPECT_EQ(page->Switch1ActivationPanel.panel->x(), 20);
    EXPECT_EQ(page->Switch1ActivationPanelLabel->x(), 3);
}

TEST_F(SwitchPage, ThePulseArrowStopsAtItsEndsAndTheReleaseWritesOnce)
{
    plat::PictureWidget* arrow = page->Switch1PulseWidthArrow;
    const int start = page->Geometry.SwitchPulseWidthStart;
    EXPECT_EQ(start, 275);
    EXPECT_EQ(arrow->x(), start + 90);

    MoveOn(arrow, {500, 4}, Qt::LeftButton);
    EXPECT_EQ(page->Switch1PulseWidth->CmpValueActual(), 1000);
    EXPECT_EQ(arrow->x(), start + 180);
    EXPECT_TRUE(main.changes.empty());
    ReleaseOn(arrow);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SWITCH.SWITCH0.PULSE_DURATION", "1000", true}}));

    MoveOn(arrow, {-500, 4}, Qt::LeftButton);
    EXPECT_EQ(page->Switch1PulseWidth->CmpValueActual(), 0);
    EXPECT_EQ(arrow->x(), start);
    ReleaseOn(arrow);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SWITCH.SWITCH0.PULSE_DURATION", "0", true}}));
}

using SwitchSample = Dxr51SampleFixture;

TEST_F(SwitchSample, RendersThePageOfTheSampleDevice)
{
    TDXR5xSwitchPage& page = *form->Pages().switchPage;
    EXPECT_EQ(std::to_string(page.Switch1PulseWidth->CmpValueActual()), Actual("switch.switch0.pulse_duration"));
    EXPECT_EQ(page.ActivationBits & 1u << 4, Actual("switch.switch0.activation.good_read") == "0" ? 0u : 16u);
    EXPECT_EQ(page.Switch1PulseWidthUnit->text(), QStringLiteral("ms"));
    // Drawn: the flip-flop and the output line to the port.
    EXPECT_EQ(page.Switch1Image->Picture().pixelColor(500, 157), QColor(Qt::black));
    EXPECT_FALSE(page.Switch1PortImage->isHidden());
    Render(page.Sheet(), "dxr51_switch.png");
}
