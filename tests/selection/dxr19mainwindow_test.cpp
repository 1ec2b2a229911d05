// The DXR 19 form in the running program: the sample project's DXR 19 and DXR 19 QAV selected in
// the project tree, and their values stored into the simulated device and loaded back.
#include "cfgdxrconfigmanager.h"
#include "devicegraphicalconfigurationmanager.h"
#include "devicetransfers.h"
#include "formhost.h"
#include "graphicalforms.h"
#include "langtext.h"
#include "mainformfixture.h"
#include "qt/treelist.h"
#include "statemarker.h"
#include "support/sim19device.h"
#include "tdxr19communicationpage.h"
#include "tdxr19decodepage.h"
#include "tdxr19devicepage.h"
#include "tdxr19focuspage.h"
#include "tdxr19oscilatedmirrorpage.h"
#include "tdxr19outputpage.h"
#include "tdxr19sensorpage.h"
#include "tformpage.h"
#include "tgraphicconfigcommunicationpropertiesform.h"
#include "tgraphicconfigdxr19codexpropertyform.h"
#include "tgraphicconfigdxr19devicereadingfieldform.h"
#include "tgraphicconfigdxr19form.h"
#include "tgraphicconfigdxr19outputpropertyform.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <filesystem>
#include <functional>
#include <map>

namespace {

// Fixture: the base simulator is replaced with a DXR 19 device, layouts, standard values and
// DEFAULT.DCT are copied into the work folder, and the graphical form classes are registered
// before the program starts. The tests select the nodes "Lane" and "Belt", open the dialogs
// through real clicks with a queued closer for each, and move values through the device with
// Run().
class Dxr19InMainWindow : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        // The DXR 19 answers on COM1 in place of the DXR 51.
        sim.reset();
        device = std::make_unique<testsupport::Sim19Device>(1);
        CopyShipped("cfg_data");
        CopyShipped("parastd");
        // std::filesystem::copy_file fails by default when the target already exists, so the work
        // folder must not hold DEFAULT.DCT yet.
        std::filesystem::copy_file(testsupport::BinDir() + "/DEFAULT.DCT", work / "DEFAULT.DCT");
        // Registered before Start() so the main window can build a DXR 19 form as soon as a node
        // is selected.
        RegisterGraphicalForms();
        Start();
    }
    void TearDown() override
    {
        // The program is torn down first, while the simulated device still exists. The form
        // registrations for both DXR 19 codes and the current form host are then cleared, so no
        // later test sees them.
        MainFormFixture::TearDown();
        device.reset();
        for (const std::uint16_t code : {DXR19TypeCode, DXR19QAVTypeCode})
            DeviceGraphicalConfigurationManager::RegisterFormClass(code, nullptr);
        TFormHost::SetCurrent(nullptr);
    }
    static void ClickProjectNode(const QString& name)
    {
        QTreeWidgetItem* item = nullptr;
        // The last item with that text wins; the ASSERT only checks that at least one exists.
        for (QTreeWidgetItemIterator it(MainForm->ProjectTree); *it; ++it)
            if ((*it)->text(0) == name)
                item = *it;
        ASSERT_NE(item, nullptr) << name.toStdString();
        // Scrolled into view so that a click at the centre of its visual rectangle lands on the
        // item itself.
        MainForm->ProjectTree->scrollToItem(item);
        QTest::mouseClick(MainForm->ProjectTree->viewport(), Qt::LeftButton, {},
                          MainForm->ProjectTree->visualItemRect(item).center());
        // Lets the selection finish, including building the form that Form() looks up.
        Settle();
    }
    static TGraphicConfigDXR19Form* Form()
    {
        // Null when no child form of that name exists, for example before a DXR 19 node has been
        // selected.
        return qobject_cast<TGraphicConfigDXR19Form*>(MainForm->FindChildForm("GraphicConfigDXR19Form"));
    }
    static bool Run(QAction* action)
    {
        QSignalSpy finished(MainForm->deviceTransfers, &DeviceTransfers::transferFinished);
        action->trigger();
        // Up to 120 s; a timeout returns false without settling. Unlike the lock checks of the
        // transfer tests, only the result is looked at.
        if (!finished.wait(120000))
            return false;
        Settle();
        return finished.first().first().toBool();
    }
    // The values of every bound path as the manager holds them.
    static std::map<std::string, std::string> BoundValues(const TGraphicConfigDXR19Form& form)
    {
        // Reads every bound path of every page from the actual data set; a path bound on more than
        // one page gives the same key and is stored once.
        std::map<std::string, std::string> values;
        auto manager = CfgDXRConfigManager::GetUser();
        for (TFormPage* page : form.PageList())
            for (const TBinding& row : page->Bindings()) {
                std::string text;
                manager->GetValue(row.path, text, VlCfgConfigManager::ActualConfigDataId());
                values[row.path] = text;
            }
        return values;
    }

    // The next modal dialog is noted and closed; OK first runs edit on it.
    static void NoteAndClose(std::vector<std::string>& shown, std::function<void(QDialog&)> edit = nullptr)
    {
        // The zero-delay timer fires inside the modal loop started by the click that follows, so
        // it finds the opened dialog. shown is held by reference; this holds because the click
        // returns only after the dialog is closed. "none" is recorded when no modal dialog is
        // open.
        QTimer::singleShot(0, [&shown, edit] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            shown.push_back(dialog ? dialog->objectName().toStdString() : "none");
            if (!dialog)
                return;
            // With an edit the dialog is accepted so the change is applied; without one it is
            // rejected and nothing changes.
            if (edit) {
                edit(*dialog);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
    }

    std::unique_ptr<testsupport::Sim19Device> device;
};

} // namespace

TEST_F(Dxr19InMainWindow, SelectingEitherModelOpensItsFormTitledByTheModel)
{
    ClickProjectNode("Lane");
    ASSERT_EQ(MainForm->currentTreePath, "PlantLane");
    TGraphicConfigDXR19Form* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TypeCode(), DXR19TypeCode);
    // The title comes from the language text of the model; the check below makes sure the two
    // models' texts are not the same.
    EXPECT_EQ(form->windowTitle(), LangText("GR_CFG_MAIN_WINDOW", "gr_cfg_window_dxr_19_name"));

    ClickProjectNode("Belt");
    form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TypeCode(), DXR19QAVTypeCode);
    EXPECT_EQ(form->windowTitle(), LangText("GR_CFG_MAIN_WINDOW", "gr_cfg_window_dxr_19_qav_name"));
    EXPECT_NE(LangText("GR_CFG_MAIN_WINDOW", "gr_cfg_window_dxr_19_qav_name"),
              LangText("GR_CFG_MAIN_WINDOW", "gr_cfg_window_dxr_19_name"));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Dxr19InMainWindow, TheOutputPageOpensItsDialogs)
{
    ClickProjectNode("Lane");
    TGraphicConfigDXR19Form* form = Form();
    ASSERT_NE(form, nullptr);
    TDXR19OutputPage* page = form->Pages().output;
    form->GraphicConfigPageControl->setCurrentWidget(page->Sheet());
    Settle();
    std::vector<std::string> shown;
    // Queues a closer for the next nested dialog, recording its object name or "<name> missing"
    // when none opened.
    const auto cancel = [&shown](const char* name) {
        QTimer::singleShot(0, [&shown, name] {
            QWidget* dialog = QApplication::activeModalWidget();
            shown.push_back(dialog ? dialog->objectName().toStdString() : std::string(name) + " missing");
            if (auto* d = qobject_cast<QDialog*>(dialog))
                d->reject();
        });
    };
    // Runs inside the output property dialog's loop; each click in it opens a nested dialog, whose
    // own queued closer then runs in that dialog's loop. A failed ASSERT here ends only the
    // lambda.
    QTimer::singleShot(0, [&] {
        auto* properties = qobject_cast<TGraphicConfigDXR19OutputPropertyForm*>(QApplication::activeModalWidget());
        ASSERT_NE(properties, nullptr);
        shown.push_back(properties->objectName().toStdString());
        cancel("odette");
        QTest::mouseClick(properties->OdetteFilterConfigurationButton, Qt::LeftButton);
        cancel("sort");
        properties->OutputPropertiesSortMethodCodeLengthListErrorPanel.panel->show();
        QTest::mouseClick(properties->OutputPropertiesSortMethodCodeLengthListButton, Qt::LeftButton);
        properties->reject();
    });
    // Returns only when the property dialog has closed, so the order of names recorded in shown is
    // the order the dialogs opened.
    QTest::mouseClick(page->OutputProperty, Qt::LeftButton);
    EXPECT_EQ(shown, (std::vector<std::string>{"GraphicConfigDXR19OutputPropertyForm",
                                               "GraphicConfigDXR19OdetteFilterConfigurationForm",
                                               "GraphicConfigDXR19SortCodeLengthListForm"}));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Dxr19InMainWindow, TheFocusAndDevicePagesShowAndOpenTheirDialogs)
{
    ClickProjectNode("Lane");
    TGraphicConfigDXR19Form* form = Form();
    ASSERT_NE(form, nullptr);
    TDXR19FocusPage* focus = form->Pages().focus;
    TDXR19DevicePage* device = form->Pages().device;
    form->GraphicConfigPageControl->setCurrentWidget(focus->Sheet());
    Settle();
    EXPECT_TRUE(focus->FocusAssigmentTableProperty->isVisible());
    std::vector<std::string> shown;
    // Each click gets its own queued closer just before it, since each closer runs once.
    for (QPushButton* button : {focus->FocusAssigmentTableProperty, focus->FocusDistanceConfigurationProperty}) {
        NoteAndClose(shown);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The trigger source chosen on the page lays it out again through the main window.
    focus->FocusTriggerSource->SetCmpValueActual(5);
    Settle();
    EXPECT_TRUE(focus->FocusAutofocusLimitsButton->isVisible());
    for (QPushButton* button : {focus->FocusAutofocusOptimationsButton, focus->FocusAutofocusAdjustButton,
                                focus->FocusAutofocusLimitsButton}) {
        NoteAndClose(shown);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    form->GraphicConfigPageControl->setCurrentWidget(device->Sheet());
    Settle();
    NoteAndClose(shown);
    QTest::mouseClick(device->DeviceScnPosProperyButton, Qt::LeftButton);
    // The static_cast relies on this button opening the reading field dialog; lowering
    // Distance1MaximumCodePosition by one before OK changes a value in the actual set.
    NoteAndClose(shown, [](QDialog& dialog) {
        auto& field = static_cast<TGraphicConfigDXR19DeviceReadingFieldForm&>(dialog);
        field.Distance1MaximumCodePosition->SetCmpValueActual(field.Distance1MaximumCodePosition->CmpValueActual() - 1);
    });
    QTest::mouseClick(device->DeviceReadingFieldPropertyButton, Qt::LeftButton);
    Settle();
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "GraphicConfigDXR19FocustiersConfigurationForm", "GraphicConfigDXR19FocuDistanceCfgForm",
                         "GraphicConfigDXR19AutofocusOptForm", "GraphicConfigDXR19AutofocusAdjForm",
                         "GraphicConfigDXR19AutofocusLimForm", "GraphicConfigDXR19ScannerPositionPropertyForm",
                         "GraphicConfigDXR19DeviceReadingFieldForm"}));
    // The changed reading field differs from the standard set now.
    EXPECT_EQ(PanelColour(device->DeviceReadingFieldPropertyButtonErrorPanel.panel),
              TFormHost::Colour(TFormHost::ColourRole::StandardPanel));

    // Belt builds a fresh QAV form, so the trigger source is set again before its autofocus limits
    // button is used; the dialogs that open are the QAV versions.
    ClickProjectNode("Belt");
    form = Form();
    ASSERT_NE(form, nullptr);
    shown.clear();
    form->Pages().focus->FocusTriggerSource->SetCmpValueActual(5);
    Settle();
    NoteAndClose(shown);
    form->Pages().focus->FocusAutofocusLimitsButton->click();
    NoteAndClose(shown);
    form->Pages().device->DeviceScnPosProperyButton->click();
    EXPECT_EQ(shown, (std::vector<std::string>{"GraphicConfigDXR19QAVAutofocusLimForm",
                                               "GraphicConfigDXR19QAVScannerPositionPropertyForm"}));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Dxr19InMainWindow, AStoreAndALoadCarryEveryBoundValue)
{
    ClickProjectNode("Lane");
    TGraphicConfigDXR19Form* form = Form();
    ASSERT_NE(form, nullptr);
    // The values as the project holds them before any transfer, used as the reference for the
    // round trip.
    const std::map<std::string, std::string> sample = BoundValues(*form);
    // The save puts the sample into the device, so the load below must bring back exactly these
    // values.
    ASSERT_TRUE(Run(MainForm->SaveToDevice));
    EXPECT_FALSE(device->GroupsWritten().empty());

    // Other values in the program: the standard ones; the device's come back.
    MainForm->LoadStandardValues->trigger();
    Settle();
    // The standard values must differ from the sample, or the load back could not be told from
    // doing nothing.
    ASSERT_NE(BoundValues(*form), sample);
    ASSERT_TRUE(Run(MainForm->LoadFromDevice));
    EXPECT_EQ(BoundValues(*form), sample);
    // The pages show what was loaded.
    for (TFormPage* page : form->PageList())
        for (const TBinding& row : page->Bindings())
            EXPECT_EQ(row.control->ValueText().substr(0, sample.at(row.path).find('\0')),
                      sample.at(row.path).substr(0, sample.at(row.path).find('\0')))
                << row.path;
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Dxr19InMainWindow, TheFurtherPagesShowAndTheFramingAndCodeDialogsOpen)
{
    ClickProjectNode("Lane");
    TGraphicConfigDXR19Form* form = Form();
    ASSERT_NE(form, nullptr);
    QTabWidget* tabs = form->GraphicConfigPageControl;
    // Each page is made current in turn, and its sheet must then be visible.
    for (TFormPage* page : form->PageList()) {
        tabs->setCurrentWidget(page->Sheet());
        Settle();
        EXPECT_TRUE(page->Sheet()->isVisible()) << page->Sheet()->objectName().toStdString();
    }

    // The framing dialog's OK reaches the actual set and the page's monitor.
    TDXR19CommunicationPage* communication = form->Pages().communication;
    tabs->setCurrentWidget(communication->Sheet());
    Settle();
    // The address framing of the sample is what makes this button visible.
    ASSERT_TRUE(communication->CommunicationProperty->isVisible()) << "the sample frames with an address";
    std::vector<std::string> shown;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<TGraphicConfigCommunicationPropertiesForm*>(QApplication::activeModalWidget());
        shown.push_back(dialog ? dialog->objectName().toStdString() : "none");
        if (!dialog)
            return;
        // Address 42 is set and OK is clicked with the mouse, so the dialog's own OK path writes
        // it to the actual set and the page's monitor label.
        dialog->FramingAddress->SetCmpValueActual(42);
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(communication->CommunicationProperty, Qt::LeftButton);
    Settle();
    std::string address;
    CfgDXRConfigManager::GetUser()->GetValue("COMMUNICATION.SERIAL_0.FRAMING.INI_SOFT_ADDRESS", address,
                                             VlCfgConfigManager::ActualConfigDataId());
    EXPECT_EQ(address, "42");
    EXPECT_EQ(communication->CommunicationMonitorAddressLabel->text(), "42");

    // The Decode page's Properties buttons open the general and the symbology's dialog.
    TDXR19DecodePage* decode = form->Pages().decode;
    tabs->setCurrentWidget(decode->Sheet());
    Settle();
    // Records each dialog's object name, and also its CodeType when it is the CodeX form, then
    // rejects the dialog.
    const auto cancelNext = [&shown] {
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            shown.push_back(dialog ? dialog->objectName().toStdString() : "none");
            if (auto* codeX = qobject_cast<TGraphicConfigDXR19CodeXPropertyForm*>(dialog))
                shown.push_back(std::to_string(codeX->CodeType));
            if (dialog)
                dialog->reject();
        });
    };
    cancelNext();
    QTest::mouseClick(decode->DecodeCodeProperties, Qt::LeftButton);
    cancelNext();
    // The second symbology's button opens the CodeX dialog, whose code type is recorded as "2".
    QTest::mouseClick(decode->Properties[1], Qt::LeftButton);
    // The Sensor page's tracking properties.
    TDXR19SensorPage* sensor = form->Pages().sensor;
    tabs->setCurrentWidget(sensor->Sheet());
    Settle();
    ASSERT_TRUE(sensor->SensorConveyorIncrementProportiesButton->isVisible()) << "the sample tracks its objects";
    cancelNext();
    QTest::mouseClick(sensor->SensorConveyorIncrementProportiesButton, Qt::LeftButton);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "GraphicConfigCommunicationPropertiesForm", "GraphicConfigDXR19CodePropertyForm",
                         "GraphicConfigDXR19CodeXPropertyForm", "2", "GraphicConfigDXR19QAVTrackingForm"}));
    EXPECT_TRUE(prompts.messages.empty());

    // The QAV shows every page but the oscillating mirror.
    ClickProjectNode("Belt");
    form = Form();
    ASSERT_NE(form, nullptr);
    tabs = form->GraphicConfigPageControl;
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(form->Pages().oscilatedMirror->Sheet())));
    for (TFormPage* page : form->PageList()) {
        // The mirror page is cast to the base type so its pointer can be compared with the entries
        // of PageList().
        if (page != static_cast<TFormPage*>(form->Pages().oscilatedMirror)) {
            EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(page->Sheet())));
        }
    }
}
