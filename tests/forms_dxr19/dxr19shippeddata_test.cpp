// The DXR 19 form on the shipped data: every caption in the three languages, every bound path in
// both models' layouts, and every page of the sample project drawn for a reviewer.
#include "dxr19fixture.h"
#include "langtext.h"
#include "tformpage.h"

#include <QTabWidget>

#include <cctype>

namespace {

using ShippedData = Dxr19SampleFixture;

// Each page's file name: its sheet's name in lower case, the auxiliary interface's spelt out.
std::string PageFileName(const QWidget* sheet)
{
    std::string name;
    for (const char c : sheet->objectName().toStdString())
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "auxilaryinterface" ? "auxiliaryinterface" : name;
}

} // namespace

TEST(Dxr19Captions, EveryCaptionKeyIsInTheThreeLanguages)
{
    plat::SetDataRoot(testsupport::BinDir());
    for (const char* lang : {"eng", "de", "fr"}) {
        const LangReader reader(testsupport::BinDir() + "/language/dct_language_" + lang + ".cfg");
        for (const std::uint16_t code : {DXR19TypeCode, DXR19QAVTypeCode}) {
            TGraphicConfigDXR19Form form(nullptr, code);
            TCaptionTable captions{
                {&form, "GR_CFG_MAIN_WINDOW",
                 code == DXR19TypeCode ? "gr_cfg_window_dxr_19_name" : "gr_cfg_window_dxr_19_qav_name"}};
            for (TFormPage* page : form.PageList())
                captions.insert(captions.end(), page->Captions().begin(), page->Captions().end());
            for (const TCaption& row : captions)
                EXPECT_NE(LangText(row.section, row.key).toStdString(), row.key) << lang << ": " << row.key;
        }
    }
    plat::SetDataRoot("");
}

TEST_F(ShippedData, EveryPageOfTheSampleIsDrawn)
{
    TGraphicConfigDXR19Form* form = Open();
    ASSERT_NE(form, nullptr);
    // The captions of a language may need a third row of tabs; the pages keep their room.
    EXPECT_GE(form->GraphicConfigPageControl->height(), TGraphicConfigDXR19Form::PageControlSize.height());
    for (TFormPage* page : form->PageList()) {
        const std::string name = PageFileName(page->Sheet());
        // The Output page is drawn with a choice row open by its own test.
        if (name != "output") {
            EXPECT_FALSE(Render(form, page->Sheet(), "dxr19_" + name + ".png").isNull()) << name;
        }
        // Every control of the page lies inside it.
        const QRect sheet = page->Sheet()->rect();
        for (const TBinding& row : page->Bindings()) {
            const QRect control(row.control->mapTo(page->Sheet(), QPoint(0, 0)), row.control->size());
            EXPECT_TRUE(sheet.contains(control)) << name << ": " << row.control->objectName().toStdString();
        }
    }
}
