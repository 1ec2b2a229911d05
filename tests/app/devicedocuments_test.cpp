// The help documents by model, edition and language, the staged PDFs, and the device pictures.
#include "devicepictures.h"
#include "editions.h"
#include "helpdocuments.h"
#include "support/tempdir.h"
#include "tdevicexydeviceform.h"

#include <QColor>
#include <QString>

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

// ManualPath is checked case by case against a backslash path under HelpFiles, then ReadmePath by
// edition, then ShellErrorKey for three result codes.
TEST(HelpDocuments, PathsByModelEditionAndLanguage)
{
    struct Case {
        std::optional<uint16_t> typeCode;
        const char* suffix;
        const char* path;
    } cases[] = {
        {0x710, "_eng.pdf", ".\\HelpFiles\\DXR70_eng.pdf"},
        {0x700, "_de.pdf", ".\\HelpFiles\\DXR70_de.pdf"},
        {0x520, "_fr.pdf", ".\\HelpFiles\\DXR51_52_fr.pdf"},
        {0x1202, "_eng.pdf", ".\\HelpFiles\\TQ-M-BA-0024_eng.pdf"},
        {0x191, "_eng.pdf", ".\\HelpFiles\\DXR19QAV_eng.pdf"},
        // No manual for the model, or no device: the suffix alone.
        {0x750, "_de.pdf", ".\\HelpFiles\\_de.pdf"},
        {std::nullopt, "_eng.pdf", ".\\HelpFiles\\_eng.pdf"},
    };
    // The last two rows cover a code with no manual and no device at all; both expect the language
    // suffix alone as the file name.
    for (const Case& c : cases)
        EXPECT_EQ(ManualPath(c.typeCode, c.suffix), c.path);
    EXPECT_EQ(ReadmePath(EDITION_DXR, "_de.pdf"), ".\\HelpFiles\\readme_dxr_de.pdf");
    EXPECT_EQ(ReadmePath(EDITION_KMV, "_eng.pdf"), ".\\HelpFiles\\readme_kmv_eng.pdf");
    EXPECT_EQ(ReadmePath(EDITION_TQ20, "_fr.pdf"), ".\\HelpFiles\\readme_tq20_fr.pdf");
    // Each of the three shell result codes expects its own language key; the lookup returns a C
    // string, hence STREQ.
    EXPECT_STREQ(ShellErrorKey(2), "error.cannot_find_file");
    EXPECT_STREQ(ShellErrorKey(31), "error.no_pdf_viewer_installed");
    EXPECT_STREQ(ShellErrorKey(5), "error.cannot_open_file");
}

TEST(HelpDocuments, EveryManualAndReadMeIsStagedAsPdf)
{
    std::set<std::string> names;
    for (uint16_t code : {0x040, 0x510, 0x520, 0x610, 0x620, 0x640, 0x441, 0x471, 0x700, 0x710, 0x140, 0x190, 0x191,
                          0xA00, 0xB00, 0x1201, 0x1202})
        names.insert(ManualName(code));
    // The set drops duplicates: seventeen codes give thirteen manual names, so several codes share
    // one manual.
    EXPECT_EQ(names.size(), 13u);
    for (const char* edition : {"readme_dxr", "readme_kmv", "readme_tq20"})
        names.insert(edition);
    // With the three readme names added there are 16 names, each checked in three languages, so 48
    // files must exist beside the binary.
    for (const std::string& name : names)
        for (const char* suffix : {"_de.pdf", "_eng.pdf", "_fr.pdf"}) {
            const std::string file = testsupport::BinDir() + "/HelpFiles/" + name + suffix;
            // Only the first five bytes are compared, so any file starting with the PDF signature
            // passes.
            EXPECT_EQ(testsupport::ReadFile(file).substr(0, 5), "%PDF-") << file;
        }
}

TEST(DevicePictures, EachFamilyDrawsItsOwnSlides)
{
    for (uint16_t code : {0x510, 0x1201, 0xB00}) {
        SCOPED_TRACE(code);
        const std::vector<QImage> slides = DevicePresentationPictures(code);
        ASSERT_EQ(slides.size(), 3u);
        for (size_t i = 0; i < slides.size(); ++i) {
            const QImage& slide = slides[i];
            EXPECT_EQ(slide.size(), QSize(kDevicePictureWidth, kDevicePictureHeight));
            // Every fifth pixel in both directions is sampled; more than five distinct colours
            // rules out a blank or flat slide.
            std::set<QRgb> colours;
            for (int y = 0; y < slide.height(); y += 5)
                for (int x = 0; x < slide.width(); x += 5)
                    colours.insert(slide.pixel(x, y));
            EXPECT_GT(colours.size(), 5u) << "slide " << i;
            if (i > 0) {
                // Each slide must differ from the one before, so one picture repeated three times
                // fails.
                EXPECT_NE(slide, slides[i - 1]);
            }
            // The slides are saved one folder above the binary directory for viewing by eye, named
            // by hex code and index, e.g. devicepicture_510_0.png.
            slide.save(QString::fromStdString(testsupport::BinDir()) +
                       QString("/../devicepicture_%1_%2.png").arg(code, 0, 16).arg(i));
        }
    }
    // Two codes of the same family must still give different first slides, and 0x750 expects no
    // slides at all.
    EXPECT_NE(DevicePresentationPictures(0x510)[0], DevicePresentationPictures(0x520)[0]) << "the name differs";
    EXPECT_TRUE(DevicePresentationPictures(0x750).empty());
}

TEST(DevicePictures, PresentationNamesByModelAndClass)
{
    // The last two codes expect an empty presentation name.
    EXPECT_EQ(TDeviceXYDeviceForm::PresentationName(0x01000190), "DXR19QLM");
    EXPECT_EQ(TDeviceXYDeviceForm::PresentationName(0x02000A00), "NX81");
    EXPECT_EQ(TDeviceXYDeviceForm::PresentationName(0x01001202), "TQ20PB");
    EXPECT_EQ(TDeviceXYDeviceForm::PresentationName(0x01000750), "");
    EXPECT_EQ(TDeviceXYDeviceForm::PresentationName(0x03000510), "");
}
