// The NX 81 form on the sample project's unit "Bridge": a page per serial interface, both redrawn by a
// change of either, the second without any address.
#include "langtext.h"
#include "nxfixture.h"
#include "plainbinding.h"
#include "tdxr14communicationpage.h"
#include "tgraphicconfignx81communicationpropertiesform.h"
#include "tgraphicconfignx81form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Opens the NX 81 form on unit PlantBridge with its layout and registration function; main records
// every write.
class Nx81Form : public NxFixture<TGraphicConfigNX81Form> {
protected:
    Nx81Form() : NxFixture("PlantBridge", "nx81/nx81v0100.cfg", &RegisterNX81FormClass) {}
    // Connects to each page's PageDisplayed, refreshes for the path, then disconnects and returns
    // the sheet names in signal order; the links must go before returning, because the lambdas
    // hold the local vector by reference.
    std::vector<std::string> Redrawn(const std::string& path)
    {
        std::vector<std::string> shown;
        std::vector<QMetaObject::Connection> links;
        for (TFormPage* page : form->PageList())
            links.push_back(QObject::connect(page, &TFormPage::PageDisplayed, [&shown, page] {
                shown.push_back(page->Sheet()->objectName().toStdString());
            }));
        form->RefreshPagesForChangedParameter(path);
        for (const QMetaObject::Connection& link : links)
            QObject::disconnect(link);
        return shown;
    }
    std::string Marks(const TDXR14CommunicationPage& page)
    {
        // Three digits from the markers, data bits, stop bits, parity, such as "100" when only the
        // data-bits marker is set.
        return {char('0' + Mark(page.CommunicationDatabitErrorPanel)),
                char('0' + Mark(page.CommunicationStartStopErrorPanel)),
                char('0' + Mark(page.CommunicationParityErrorPanel))};
    }
};

} // namespace

TEST_F(Nx81Form, EitherInterfacesChangeRedrawsBothPages)
{
    // A change on either interface redraws both pages, in page order.
    EXPECT_EQ(Redrawn("COMMUNICATION.SERIAL_1.BAUDRATE"),
              (std::vector<std::string>{"Communication", "DeviceCommunication"}));
    EXPECT_EQ(Redrawn("COMMUNICATION.SERIAL_0.FRAMING.PREFIX1"),
              (std::vector<std::string>{"Communication", "DeviceCommunication"}));
    // Lower-case paths and the root SYSTEM redraw nothing, so matching is case-sensitive and needs
    // a path under the interfaces.
    EXPECT_TRUE(Redrawn("communication.serial_0.baudrate").empty());
    EXPECT_TRUE(Redrawn("SYSTEM").empty());
    EXPECT_EQ(form->Communication->Sheet()->objectName(), "Communication");
    EXPECT_EQ(form->DeviceCommunication->CommunicationBaudrate->objectName(), "DeviceCommunicationBaudrate");
}

TEST_F(Nx81Form, EachInterfaceMarksItsCharacterFormatByItsOwnSets)
{
    struct Case {
        const char* path;
        std::uint8_t standard;
        const char* actual;
        const char* marks; // data bits, stop bits, parity
    };
    const Case cases[] = {
        {"COMMUNICATION.SERIAL_0.DATAMODE", 13, "6", "100"},
        {"COMMUNICATION.SERIAL_0.DATAMODE", 6, "13", "000"},
        {"COMMUNICATION.SERIAL_1.DATAMODE", 2, "3", "011"},
        {"COMMUNICATION.SERIAL_1.DATAMODE", 6, "2", "000"},
    };
    for (const Case& c : cases) {
        SetStandard(c.path, c.standard);
        Set(c.path, c.actual);
        form->RefreshPagesForChangedParameter(c.path);
        // The path picks the page whose markers are read; the other interface's markers are not
        // checked.
        const bool first = std::string(c.path).find("SERIAL_0") != std::string::npos;
        EXPECT_EQ(Marks(first ? *form->Communication : *form->DeviceCommunication), c.marks)
            << c.path << " " << c.actual;
    }
    // Refreshing only marks; nothing is written.
    EXPECT_TRUE(main.TakeChanges().empty());
}

TEST_F(Nx81Form, TheSecondInterfacesAddressIsNeverShownMarkedOrWritten)
{
    TDXR14CommunicationPage& device = *form->DeviceCommunication;
    Set("COMMUNICATION.SERIAL_1.PROTOCOL", "4");
    Set("COMMUNICATION.SERIAL_1.FRAMING.ADDRESSFORMAT", "3");
    Set("COMMUNICATION.SERIAL_1.FRAMING.INI_SOFT_ADDRESS", "99");
    form->RefreshPagesForChangedParameter("COMMUNICATION.SERIAL_1.FRAMING");
    EXPECT_FALSE(device.Monitor.address->isVisibleTo(device.Sheet()));
    EXPECT_EQ(Mark(device.CommunicationPropertyErrorPanel), 1) << "the postfix differs; the address is not an error";
    // No picture on the second page's tab: the postfix mark alone does not put one there.
    EXPECT_EQ(TabImageIndex(device.Sheet()), -1);
    EXPECT_EQ(device.Monitor.postfix->text(), "<ETX><LF>");

    WhenShown<TGraphicConfigNX81CommunicationPropertiesForm>(
        [](TGraphicConfigNX81CommunicationPropertiesForm& dialog) {
            EXPECT_EQ(dialog.Tag, 1);
            EXPECT_FALSE(dialog.SerialDeviceAddress->isVisibleTo(&dialog));
            // In the second interface's dialog, with Tag 1 and no address shown, BCC mode 2 is
            // chosen.
            emit dialog.SerialDeviceProtocolBCC->activated(2);
        },
        true);
    device.DisplayCommunicationPropertyPanelExecute();
    std::vector<Change> changes = main.TakeChanges();
    // Nine writes and none for an address; only the last asks for a refresh, so the page redraws
    // once.
    ASSERT_EQ(changes.size(), 9u);
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].path.find("ADDRESS"), std::string::npos) << changes[i].path;
        EXPECT_EQ(changes[i].refresh, i + 1 == changes.size());
    }
    EXPECT_EQ(changes.front(), (Change{"COMMUNICATION.SERIAL_1.FRAMING.BCC_MODE", "2", false}));
    // The stored soft address 99 is left untouched.
    EXPECT_EQ(Actual("COMMUNICATION.SERIAL_1.FRAMING.INI_SOFT_ADDRESS"), "99");

    WhenShown<TGraphicConfigNX81CommunicationPropertiesForm>(
        [](TGraphicConfigNX81CommunicationPropertiesForm& dialog) {
            EXPECT_EQ(dialog.Tag, 0);
            EXPECT_TRUE(dialog.SerialDeviceAddress->isVisibleTo(&dialog));
            emit dialog.SerialDeviceProtocolBCC->activated(1);
        },
        true);
    // The first interface's dialog writes eleven values, the third its soft address 5; again only
    // the last asks for a refresh.
    form->Communication->DisplayCommunicationPropertyPanelExecute();
    changes = main.TakeChanges();
    ASSERT_EQ(changes.size(), 11u);
    EXPECT_EQ(changes[2], (Change{"COMMUNICATION.SERIAL_0.FRAMING.INI_SOFT_ADDRESS", "5", false}));
    EXPECT_TRUE(changes.back().refresh);
    EXPECT_FALSE(changes[9].refresh);
}

TEST_F(Nx81Form, EachPagesProtocolListEnablesOnlyItsOwnPropertiesButton)
{
    TDXR14CommunicationPage& device = *form->DeviceCommunication;
    QComboBox* protocol = device.CommunicationProtocol;
    // The entry is found by its translated text, so the test does not depend on the list's order.
    const int none = protocol->findText(
        QString::fromStdString(LangReader::GetText("CONFIGURATION", "communication.serial_1.protocol.no_framing")));
    ASSERT_GE(none, 0);
    protocol->setCurrentIndex(none);
    emit protocol->activated(none);
    EXPECT_FALSE(device.CommunicationProperty->isEnabled());
    // The first page's button is left as it was, so each list affects only its own page.
    EXPECT_TRUE(form->Communication->CommunicationProperty->isEnabled());
    const int framing = protocol->findText(QString::fromStdString(
        LangReader::GetText("CONFIGURATION", "communication.serial_1.protocol.framing_without_ack")));
    protocol->setCurrentIndex(framing);
    emit protocol->activated(framing);
    EXPECT_TRUE(device.CommunicationProperty->isEnabled());
    const std::vector<Change> changes = main.TakeChanges();
    ASSERT_FALSE(changes.empty());
    // The last write is protocol code 4, with refresh set.
    EXPECT_EQ(changes.back(), (Change{"COMMUNICATION.SERIAL_1.PROTOCOL", "4", true}));
}

TEST_F(Nx81Form, BothPagesRenderTheSampleUnitInEveryLanguage)
{
    for (const std::string code : {"eng", "de", "fr"}) {
        UseLanguage(code);
        ExpectEveryCaption(code);
        for (TDXR14CommunicationPage* page : {form->Communication, form->DeviceCommunication}) {
            const std::string name = page == form->Communication ? "communication" : "devicecommunication";
            const QImage shot =
                Render(page->Sheet(), code == "eng" ? "nx81_" + name + ".png" : "nx81_" + code + "_" + name + ".png");
            // Counts colours over every third pixel; more than four shows a drawn page rather than
            // a blank or flat one.
            std::map<QRgb, int> colours;
            for (int y = 0; y < shot.height(); y += 3)
                for (int x = 0; x < shot.width(); x += 3)
                    ++colours[shot.pixel(x, y)];
            EXPECT_GT(colours.size(), 4u) << name;
        }
        // The second tab takes the translated name of the second interface in each language.
        EXPECT_EQ(form->GraphicConfigPageControl->tabText(1), LangText("CONFIGURATION", "communication.serial_1"));
    }
    EXPECT_EQ(form->Communication->Monitor.address->text(), "<5>");
    EXPECT_EQ(Mark(form->Communication->CommunicationParityErrorPanel), 1);
    EXPECT_EQ(Mark(form->DeviceCommunication->CommunicationBaudrateErrorPanel), 1);
    const VlCfgConfigLayout::ParamList& roots = manager->GetLayout().GetRootParameters();
    for (TFormPage* page : form->PageList())
        for (const TPlainBinding& row : page->PlainBindings()) {
            // Each plain binding's path must exist exactly in the layout, its widget's tag must
            // point to that parameter, and the parameter's minimum may not exceed its maximum.
            const VlCfgConfigLayout::Parameter* parameter = FindExactPath(roots, row.path);
            ASSERT_NE(parameter, nullptr) << row.path;
            EXPECT_EQ(ParameterTag(row.widget), parameter) << row.path;
            EXPECT_LE(parameter->GetMinimum(), parameter->GetMaximum()) << row.path;
        }
}
