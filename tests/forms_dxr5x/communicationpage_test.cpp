// The DXR 61's second host interface on a tab of its own, on the sample reader.
#include "dxr61models.h"
#include "statemarker.h"
#include "tdxr5xcommunicationpage.h"
#include "tgraphicconfigdxr60communicationpropertiesform.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgnumeric.h"

#include <QPushButton>
#include <QTimer>

namespace {

using Dialog = TGraphicConfigDXR60CommunicationPropertiesForm;

// Gives the DXR 61 sample's two communication pages by name: First is the page in
// Pages().communication, Second the one in Pages().communication1, which the first test checks is
// bound to communication.serial_2.
class SecondInterface : public Dxr61Sample {
protected:
    TDXR5xCommunicationPage& First() { return *Pages().communication; }
    TDXR5xCommunicationPage& Second() { return *Pages().communication1; }
};

} // namespace

TEST_F(SecondInterface, OnlyFramingWithoutAcknowledgeOpensItsProperties)
{
    ASSERT_EQ(Second().InterfacePath(), "communication.serial_2");
    // Of the three protocols, only 4 enables the second interface's properties button, while 5 and
    // 0 disable it. The protocol is streamed into any failure message so the failing case can be
    // told apart.
    for (const auto& [protocol, enabled] :
         std::initializer_list<std::pair<const char*, bool>>{{"4", true}, {"5", false}, {"0", false}}) {
        SetAndRefresh("communication.serial_2.protocol", protocol);
        EXPECT_EQ(Second().CommunicationProperty->isEnabled(), enabled) << protocol;
    }
    // With acknowledge the first interface opens its properties.
    SetAndRefresh("communication.serial_0.protocol", "5");
    // On serial_0, protocol 5 enables the button, although the same value disables it on serial_2.
    EXPECT_TRUE(First().CommunicationProperty->isEnabled());
}

TEST_F(SecondInterface, AValueOutOfRangeMarksOnlyItsTab)
{
    // 200 written to the second interface's prefix is out of range, so only the second tab's image
    // index becomes 0. The first tab keeps -1, and the second page's error panel turns red.
    SetAndRefresh("communication.serial_2.framing.prefix1", "200");
    EXPECT_EQ(TabImageIndex(Second().Sheet()), 0);
    EXPECT_EQ(TabImageIndex(First().Sheet()), -1);
    EXPECT_EQ(PanelColour(Second().CommunicationPropertyErrorPanel.panel), QColor(Qt::red));
}

TEST_F(SecondInterface, ItsDialogEditsTheSecondInterfaceWithoutAddress)
{
    int tag = -1;
    bool address = true;
    std::string prefix;
    // The properties dialog runs modally inside click(), so the checks run from a zero-delay timer
    // that fires within the dialog's event loop. The lambda records what it finds, sets the prefix
    // to 3 and accepts, so that click() returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // An ASSERT inside the lambda leaves only the lambda. If no dialog is found, the recorded
        // values keep their defaults and the expectations after the click fail.
        ASSERT_NE(dialog, nullptr);
        tag = dialog->Tag;
        address = !dialog->SerialDeviceAddress->isHidden();
        prefix = dialog->SerialDevicePrefix1->CmpCfgManName();
        dialog->SerialDevicePrefix1->SetCmpValueActual(3);
        dialog->accept();
    });
    Second().CommunicationProperty->click();
    // Tag 1, a hidden address box and a prefix bound to serial_2 show the dialog was opened for
    // the second interface. The only change written is the upper-case serial_2 prefix path with 3,
    // and serial_0's prefix keeps its sample value 2.
    EXPECT_EQ(tag, 1);
    EXPECT_FALSE(address);
    EXPECT_EQ(prefix, "communication.serial_2.framing.prefix1");
    EXPECT_EQ(main.TakeChanges(), (std::vector<testsupport::FakeMainWindow::Change>{
                                      {"COMMUNICATION.SERIAL_2.FRAMING.PREFIX1", "3", true}}));
    EXPECT_EQ(Actual("communication.serial_0.framing.prefix1"), "2");
}
