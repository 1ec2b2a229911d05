// The positioning forms on the sample projects' devices: shipped layouts, standard values and texts.
#include "kmvsamplefixture.h"
#include "langtext.h"
#include "qt/picturewidget.h"
#include "switchlogic.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"
#include "tkmvcontrolpage.h"
#include "tkmvloggingpage.h"
#include "tkmvmonitoringpage.h"
#include "tkmvoutputpage.h"
#include "tzeb_cfgnumeric.h"

#include <QLabel>

namespace {

using KmvSampleForm = KmvSampleFixture;

} // namespace

// On each sample device, the timeout control shows the device's actual value, nothing counts as
// changed, and every page sheet renders.
TEST_P(KmvSampleForm, OpensOnTheDevicesValuesAndRendersEachPage)
{
    const TKMVPages& p = form->Pages();
    EXPECT_EQ(std::to_string(p.control->ControlTimeout->CmpValueActual()), Actual("KMV_MEASUREMENT.CONTROL.TIMEOUT"));
    EXPECT_FALSE(manager->HasChangedParameters());
    EXPECT_TRUE(main.changes.empty());
    Render(p.control->Sheet(), "control");
    Render(p.logging->Sheet(), "logging");
    Render(p.monitoring->Sheet(), "monitoring");
    // The output page is absent on fieldbus devices, so it is rendered only when present.
    if (p.output)
        Render(p.output->Sheet(), "output");
}

// Every bound path exists in the device's layout, and every caption key has a text in English,
// German and French. LangText returning the key itself counts as missing.
TEST_P(KmvSampleForm, EveryBoundPathAndCaptionIsShipped)
{
    const TKMVPages& p = form->Pages();
    TCaptionTable captions{{form, "GR_CFG_MAIN_WINDOW", form->Model.titleKey}};
    for (TFormPage* page :
         std::initializer_list<TFormPage*>{p.control, p.logging, p.monitoring, p.output, p.sensor, p.switchPage}) {
        // Pages the model lacks are null and are skipped.
        if (!page)
            continue;
        for (const TBinding& row : page->Bindings()) {
            EXPECT_NE(manager->GetLayout().FindParameter(row.path), nullptr) << row.path;
            captions.push_back({nullptr, "CONFIGURATION", row.path});
        }
        captions.insert(captions.end(), page->Captions().begin(), page->Captions().end());
    }
    // The paths the pages read and write themselves.
    std::vector<std::string> paths{"sensor.sensor0.mode", "sensor.sensor0.function",
                                   "kmv_measurement.value_logging.scip_scans",
                                   "kmv_measurement.value_logging.ti_preset_offset"};
    // Each switch condition gives both an activation path and a deactivation path for switch 0.
    for (const TSwitchCondition& condition : p.switchPage->ConditionTable())
        for (const bool activation : {true, false})
            paths.push_back(SwitchConditionPath(0, activation, condition));
    // The output telegram's modules 1 to 10 each have a function path.
    if (p.output)
        for (int k = 1; k <= 10; ++k)
            paths.push_back("kmv_measurement.value_output.host.format.output_modul.modul_" + std::to_string(k) +
                            ".function");
    for (const std::string& path : paths) {
        EXPECT_NE(manager->GetLayout().FindParameter(path), nullptr) << path;
        captions.push_back({nullptr, "CONFIGURATION", path});
    }
    captions.push_back({nullptr, "CONFIGURATION", "kmv_measurement"});
    captions.push_back({nullptr, "CONFIGURATION", "sensor"});
    captions.push_back({nullptr, "CONFIGURATION", "switch"});
    if (p.output)
        captions.push_back({nullptr, "CONFIGURATION", "kmv_measurement.value_output.ssi_number_of_bits"});
    // Resets the fixture's reader before the loop builds a reader for each language in turn.
    language.reset();
    for (const char* lang : {"eng", "de", "fr"}) {
        const LangReader texts(testsupport::BinDir() + "/language/dct_language_" + lang + ".cfg");
        for (const TCaption& row : captions)
            EXPECT_NE(LangText(row.section, row.key).toStdString(), row.key) << lang << ": " << row.key;
    }
}

// Runs every test in this suite once for each sample, named by KmvSampleName.
INSTANTIATE_TEST_SUITE_P(SampleDevices, KmvSampleForm, ::testing::ValuesIn(KmvSamples), KmvSampleName);

// Every text of the pages fits the place it is shown in, in each language.
TEST_P(KmvSampleForm, TextsFitTheirLabelsInEachLanguage)
{
    // The reader is replaced and LanguageChanged re-captions the form before its labels are
    // measured.
    for (const char* lang : {"eng", "de", "fr"}) {
        language.reset();
        language = std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_" + lang + ".cfg");
        graphical->LanguageChanged();
        for (int i = 0; i < form->GraphicConfigPageControl->count(); ++i) {
            QWidget* sheet = form->GraphicConfigPageControl->widget(i);
            for (const QLabel* label : sheet->findChildren<QLabel*>()) {
                // A caption 0 wide is one the control does not show.
                if (label->text().isEmpty() || !label->isVisibleTo(sheet) || label->width() == 0)
                    continue;
                // The pixel width of the text in the label's own font must not exceed the label's
                // width.
                const int width = label->fontMetrics().horizontalAdvance(label->text());
                EXPECT_LE(width, label->width()) << lang << ": " << label->objectName().toStdString() << " of "
                                                 << label->parentWidget()->objectName().toStdString() << " \""
                                                 << label->text().toStdString() << "\"";
            }
        }
    }
}

// The sensor debounce control shows the device's value, and the sensor and switch pictures contain
// their key strokes.
TEST_P(KmvSampleForm, RendersTheSensorAndSwitchPages)
{
    const TKMVPages& p = form->Pages();
    EXPECT_EQ(std::to_string(p.sensor->Sensor1DebounceTime->CmpValueActual()), Actual("sensor.sensor0.debounce_time"));
    // Drawn: the blocks of the input path, the diagram's axes and the switch's flip-flop.
    EXPECT_EQ(p.sensor->SensorImage->Picture().pixelColor(140, 43), QColor(Qt::black));
    EXPECT_EQ(p.sensor->Sensor1TimeImage->Picture().pixelColor(5, 30), QColor(Qt::black));
    const QImage& logic = p.switchPage->Switch1Image->Picture();
    // Counts the columns from x 150 to 179 where row 93 or row 94 is black. All 30 must be, so the
    // line crosses without a gap, and accepting either row allows a one-pixel offset.
    int ink = 0;
    for (int x = 150; x < 180; ++x)
        ink += logic.pixelColor(x, 94) == QColor(Qt::black) || logic.pixelColor(x, 93) == QColor(Qt::black);
    EXPECT_EQ(ink, 30);
    Render(p.sensor->Sheet(), "sensor");
    Render(p.switchPage->Sheet(), "switch1");
    // The legend as the pointer over the lists shows it.
    p.switchPage->SwitchZoomOutFunctionPanelExecute(p.switchPage->Sheet());
    Render(p.switchPage->Sheet(), "switch1_legend");
}
