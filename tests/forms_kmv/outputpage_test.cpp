// The Output page of the SSI models: the telegram's logic and bit picture as plain logic, and the
// page over the shipped layout.
#include "kmvfixture.h"
#include "kmvoutputmonitor.h"
#include "kmvpictures.h"
#include "langreader.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "timagetoolbutton.h"
#include "tkmvoutputpage.h"
#include "tzeb_cfgnumeric.h"

#include <QAction>
#include <QLabel>

namespace {

const QColor Background(240, 240, 240);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

std::string Module(int k)
{
    return "kmv_measurement.value_output.host.format.output_modul.modul_" + std::to_string(k) + ".function";
}

// The leftmost pixel of colour in the row band y0 .. y1 between x0 and x1, or -1.
int LeftmostOf(const QImage& image, const QColor& colour, int x0, int x1, int y0, int y1)
{
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1 && y < image.height(); ++y)
            if (image.pixelColor(x, y) == colour)
                return x;
    return -1;
}

class OutputPage : public KmvFixture {
protected:
    void SetUp() override
    {
        KmvFixture::SetUp();
        form = Open();
        page = form->Pages().output;
    }
    // The modules' functions by code and the length, then the page shown again.
    void Show(const std::vector<int>& codes, int length)
    {
        for (int k = 1; k <= 10; ++k)
            Set(Module(k), std::to_string(k <= int(codes.size()) ? codes[std::size_t(k - 1)] : 0));
        Set("kmv_measurement.value_output.host.format.output_length", std::to_string(length));
        page->DisplayPageOutputExecute();
    }
    // A function chosen from the menu for a module, as the pointer over its button chose it.
    std::vector<testsupport::FakeMainWindow::Change> Choose(int module, int item)
    {
        main.changes.clear();
        page->OutputHeaderChoiceToolButton1MouseMove(page->OutputHeaderChoiceToolButton[std::size_t(module - 1)]);
        page->OutputHeaderMenuItem0Click(page->OutputHeaderMenuItem[std::size_t(item)]);
        return main.TakeChanges();
    }

    // The buttons show functions only where there are texts for them.
    std::unique_ptr<LangReader> language =
        std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    TGraphicConfigKMVForm* form = nullptr;
    TKMVOutputPage* page = nullptr;
};

} // namespace

TEST(OutputTelegram, FunctionsTakeTheirBitsAndTheRuleKeepsTheTelegramWithin80)
{
    EXPECT_EQ(KMVModuleBits(11, 24), 24);
    EXPECT_EQ(KMVModuleBits(19, 24), 24);
    EXPECT_EQ(KMVModuleBits(12, 24), 1);
    EXPECT_EQ(KMVModuleBits(20, 24), 1);
    EXPECT_EQ(KMVModuleBits(0, 24), 0);
    EXPECT_EQ(KMVModuleBits(5, 24), 0);
    struct Case {
        int code, bits, present, length, written;
    };
    for (const Case& c : {Case{128, 56, 0, 24, 128}, Case{128, 57, 0, 24, 0}, Case{136, 57, 0, 24, 0},
                          // The module's present width comes off first.
                          Case{129, 80, 24, 24, 129}, Case{129, 80, 0, 24, 0}, Case{137, 79, 0, 24, 137},
                          Case{132, 80, 24, 24, 132}, Case{0, 0, 0, 24, 0}, Case{99, 0, 0, 24, 0}})
        EXPECT_EQ(KMVChosenFunctionCode(c.code, c.bits, c.present, c.length), c.written)
            << c.code << " at " << c.bits << " less " << c.present;
}

TEST(OutputTelegram, TheBitPictureNumbersEachModulesBitsFromTheTop)
{
    plat::ImageList icons(25, 25);
    AddKMVOutputFunctionPictures(icons);
    TKMVMonitorInput in;
    in.pictures = {11, 12};
    in.outputLength = 24;
    in.background = Background;
    in.icons = &icons;
    EXPECT_EQ(KMVTelegramBitCount(in), 25);
    ASSERT_EQ(KMVMonitorWidth(in), 146);
    QImage image(146, 60, QImage::Format_RGB32);
    plat::Canvas canvas(image);
    PaintKMVOutputMonitor(canvas, in);
    // Module 1's box 25 .. 100, module 2's 110 .. 141.
    EXPECT_EQ(image.pixelColor(25, 20), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(99, 20), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(105, 20), Background);
    EXPECT_EQ(image.pixelColor(110, 20), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(140, 20), QColor(Qt::black));
    // 25 at x 25 and 2 at x 90 under module 1, 1 at x 122 under module 2, all green.
    EXPECT_GE(LeftmostOf(image, Green, 20, 40, 45, 59), 25);
    EXPECT_LE(LeftmostOf(image, Green, 20, 40, 45, 59), 28);
    EXPECT_GE(LeftmostOf(image, Green, 85, 100, 45, 59), 90);
    EXPECT_LE(LeftmostOf(image, Green, 85, 100, 45, 59), 93);
    EXPECT_GE(LeftmostOf(image, Green, 112, 140, 45, 59), 122);
    EXPECT_LE(LeftmostOf(image, Green, 112, 140, 45, 59), 125);

    // 81 bits: the top bit's numbers turn red, the rest stay green.
    in.pictures = {11, 11, 11, 12, 12, 12, 12, 12, 12, 12};
    in.outputLength = 24;
    EXPECT_EQ(KMVTelegramBitCount(in), 79);
    in.pictures = {11, 11, 11, 12, 12, 12, 12, 12, 12, 12};
    in.outputLength = 25;
    ASSERT_EQ(KMVTelegramBitCount(in), 82);
    QImage wide(KMVMonitorWidth(in), 60, QImage::Format_RGB32);
    plat::Canvas wideCanvas(wide);
    PaintKMVOutputMonitor(wideCanvas, in);
    EXPECT_GE(LeftmostOf(wide, Red, 20, 40, 45, 59), 25);
    EXPECT_EQ(LeftmostOf(wide, Green, 20, 40, 45, 59), -1);
    EXPECT_GE(LeftmostOf(wide, Green, 110, 130, 45, 59), 110);

    // Nothing carried: only "Bit".
    in.pictures = {};
    EXPECT_EQ(KMVMonitorWidth(in), 20);
    EXPECT_EQ(KMVTelegramBitCount(in), 0);
}

TEST_F(OutputPage, ButtonsShowTheModulesFunctionsAndTheLabelCountsTheBits)
{
    Show({128, 129}, 24);
    EXPECT_EQ(page->OutputHeaderChoiceToolButton[0]->ImageIndex(), 11);
    EXPECT_EQ(page->OutputHeaderChoiceToolButton[1]->ImageIndex(), 12);
    EXPECT_EQ(page->OutputHeaderChoiceToolButton[2]->ImageIndex(), 0);
    EXPECT_EQ(page->OutputBitCount(), 25);
    EXPECT_EQ(page->OutputMonitorImage->width(), 146);
    EXPECT_TRUE(page->OutputMonitorSSIBits->text().endsWith(QStringLiteral("   25")));
    EXPECT_EQ(page->OutputMonitorSSIBits->palette().color(QPalette::WindowText), QColor(Qt::black));
    // A value that is no function shows none and takes no bits.
    Show({128, 77}, 24);
    EXPECT_EQ(page->OutputHeaderChoiceToolButton[1]->ImageIndex(), 0);
    EXPECT_EQ(page->OutputBitCount(), 24);
    // Beyond 80 bits the label turns red; the length itself is stored as it is.
    Show({128, 128, 128, 128}, 24);
    EXPECT_EQ(page->OutputBitCount(), 96);
    EXPECT_EQ(page->OutputMonitorSSIBits->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(page->OutputHeaderChoiceToolButton[0]->toolTip(), QStringLiteral("Output position"));
    EXPECT_TRUE(main.changes.empty());

    // Without texts the buttons keep what they show.
    language.reset();
    Show({}, 24);
    EXPECT_EQ(page->OutputHeaderChoiceToolButton[0]->ImageIndex(), 11);
}

TEST_F(OutputPage, AChoiceWritesTheFunctionWithinThe80BitRule)
{
    struct Case {
        std::vector<int> codes;
        int length;
        int module;
        int item;
        int bits;
        const char* written;
    };
    const std::vector<int> flags7(7, 129);
    const auto with = [](std::vector<int> head, const std::vector<int>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const Case cases[] = {
        // A free module and a position: 55 + 24 fits, 57 + 25 does not.
        {with({128, 128}, flags7), 24, 10, 2, 55, "128"},
        {with({128, 128}, flags7), 25, 10, 7, 57, "0x00"},
        // A flag replaced by a position: 56 - 1 + 24.
        {with({128, 128, 129}, flags7), 24, 3, 6, 56, "132"},
        // 80 bits: error state replaces a position, whose bits come off first; a free module takes none.
        {{128, 128, 128, 129, 129, 129, 129, 129}, 25, 1, 3, 80, "129"},
        {{128, 128, 128, 129, 129, 129, 129, 129}, 25, 9, 3, 80, "0x00"},
        // No function always writes "0x00".
        {{128}, 24, 1, 0, 24, "0x00"},
    };
    for (const Case& c : cases) {
        Show(c.codes, c.length);
        ASSERT_EQ(page->OutputBitCount(), c.bits);
        const std::string path = source.FindParameter(Module(c.module))->GetFullName();
        EXPECT_EQ(Choose(c.module, c.item), (std::vector<testsupport::FakeMainWindow::Change>{{path, c.written, true}}))
            << c.bits << " bits, module " << c.module << ", item " << c.item;
    }
    // The written value redraws the page.
    Show({128}, 24);
    Choose(1, 11);
    EXPECT_EQ(page->OutputHeaderChoiceToolButton[0]->ImageIndex(), 20);
    EXPECT_EQ(page->OutputBitCount(), 1);
}

TEST_F(OutputPage, TheMenuTicksTheHoveredModulesFunction)
{
    Show({0, 135}, 24);
    page->OutputHeaderChoiceToolButton1MouseMove(page->OutputHeaderChoiceToolButton[1]);
    EXPECT_EQ(page->ChosenModule(), 2);
    for (int i = 0; i < TKMVOutputPage::MenuItems; ++i)
        EXPECT_EQ(page->OutputHeaderMenuItem[std::size_t(i)]->isChecked(), i == 9) << i;
    page->OutputHeaderChoiceToolButton1MouseMove(page->OutputHeaderChoiceToolButton[0]);
    for (int i = 0; i < TKMVOutputPage::MenuItems; ++i)
        EXPECT_EQ(page->OutputHeaderMenuItem[std::size_t(i)]->isChecked(), i == 0) << i;
    // Before any module was pointed at, a choice writes nothing.
    TGraphicConfigKMVForm* other = Open(0x1201);
    main.changes.clear();
    other->Pages().output->OutputHeaderMenuItem0Click(other->Pages().output->OutputHeaderMenuItem[2]);
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(OutputPage, ThePanelMarksTheModulesState)
{
    source.standard[source.FindParameter(Module(1))->GetFullName()] = "128";
    Show({128}, 24);
    EXPECT_EQ(PanelColour(page->OutputHeaderChoicePanel), form->NeutralColour());
    // A module that differs from its standard value.
    source.standard[source.FindParameter(Module(1))->GetFullName()] = "129";
    page->DisplayPageOutputExecute();
    EXPECT_EQ(PanelColour(page->OutputHeaderChoicePanel), QColor(Qt::yellow));
    // A value beyond the limits wins over a difference.
    Set(Module(2), "200");
    page->DisplayPageOutputExecute();
    EXPECT_EQ(PanelColour(page->OutputHeaderChoicePanel), QColor(Qt::red));
}
