/*
 * Tests two communication properties dialogs on their own, with no form around them. Each test
 * fills the dialog's public value fields, shows it and checks the address controls, the monitor
 * line and the OK button. The NX 90 dialog switches between an automatic and a numbered address.
 * The NX 81 dialog, for its second interface, hides the address and zeroes it.
 */
#include "support/qt/valuedialogfixture.h"
#include "tgraphicconfignx81communicationpropertiesform.h"
#include "tgraphicconfignx90communicationpropertiesform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using FramingDialogs = ValueDialogFixture;

} // namespace

TEST_F(FramingDialogs, Nx90OffersAutoAddressesAndShowsThemWithoutTheNumber)
{
    TGraphicConfigNX90CommunicationPropertiesForm dialog;
    dialog.ProtocolValue = 4;
    dialog.AddressModeValue = {4, 4, 1, 4};
    dialog.AddressValue = {7, 7, 0, 31};
    dialog.show();
    Render(dialog, "nx90_communication_dialog.png");
    EXPECT_EQ(dialog.SerialDeviceAddressMode->count(), 4);
    // Address mode 4 selects the last of the four entries, index 3, and the monitor shows <auto>
    // instead of a number.
    EXPECT_EQ(dialog.SerialDeviceAddressMode->currentIndex(), 3);
    EXPECT_EQ(dialog.Monitor.address->text(), "<auto>");
    EXPECT_TRUE(dialog.Monitor.address->isVisibleTo(&dialog));
    emit dialog.SerialDeviceAddressMode->activated(1);
    // Entry 1 stores mode 2, and the monitor now shows the address 7.
    EXPECT_EQ(dialog.AddressModeValue.actual, 2);
    EXPECT_EQ(dialog.Monitor.address->text(), "<7>");
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());
}

TEST_F(FramingDialogs, Nx81SecondInterfaceHidesAndZeroesTheAddress)
{
    TGraphicConfigNX81CommunicationPropertiesForm dialog;
    // Tag 1 is the second interface: showing the dialog empties both address values and hides
    // their controls.
    dialog.Tag = 1;
    dialog.ProtocolValue = 4;
    dialog.AddressModeValue = {3, 2, 1, 3};
    dialog.AddressValue = {7, 5, 0, 31};
    dialog.Prefix1Value = {2, 2, 0, 127};
    dialog.show();
    EXPECT_EQ(dialog.AddressModeValue, DialogValue{});
    EXPECT_EQ(dialog.AddressValue, DialogValue{});
    EXPECT_FALSE(dialog.SerialDeviceAddressMode->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.SerialDeviceAddress->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Monitor.address->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.Monitor.prefix->text(), "<STX>");
    // The emptied values count as no change, so OK stays disabled.
    EXPECT_FALSE(dialog.ButtonOK->isEnabled()) << "zeroing is no change";
    Render(dialog, "nx81_communication_dialog.png");
}
