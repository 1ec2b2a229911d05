/*
 * Builds and removes the process-wide protocol stack from CommunicationOptions, and turns those
 * options into status panel texts. Build checks the port and baud rate and then checks that the
 * port exists. It next makes a serial interface with the framing and hands it to
 * CfgCommunication::StartProtocol. Whether it succeeded is judged by whether the PtkInterface
 * single instance then exists, and that is the same Exists check Delete uses. Exceptions are
 * caught and become false or fallback texts.
 */
#include "protocolstack.h"

#include "cfgcommunication.h"
#include "framepicture.h"
#include "langreader.h"
#include "programmessages.h"
#include "protocol/comwinntserialdevice.h"
#include "protocol/ptkinterface.h"

#include <cstdio>

namespace ProtocolStack {

namespace {

// Keeps only items above 0, each as one character, so {2, 0, -1} gives a one-character string of
// code 2. Zero and negative items mark unused slots.
std::string Characters(const std::array<int, 3>& items)
{
    std::string text;
    for (int item : items)
        if (item > 0)
            text += static_cast<char>(item);
    return text;
}

// The error object is ignored, and every stack error goes to CommErrorCallback.
void StackError(MscBase::Error*)
{
    CommErrorCallback();
}

bool TextsLoaded()
{
    return MscSingleInstance<LangReader>::InstanceExists();
}

// When the lookup throws, the key itself is returned, so the panel shows the key instead of
// failing.
std::string Text(const char* section, const std::string& key)
{
    try {
        return LangReader::GetText(section, key);
    } catch (...) {
        return key;
    }
}

} // namespace

PtkDXRFrame::FramingParameter Framing(const CommunicationOptions& o)
{
    // AddressValue may throw here. Build catches that, and Summary reads the address separately
    // under its own catch.
    return PtkDXRFrame::FramingParameter(Characters(o.prefix), Characters(o.suffix), static_cast<uint8_t>(o.checksum),
                                         0, static_cast<uint8_t>(o.net), static_cast<uint8_t>(o.addressFormat),
                                         CommunicationSettings::AddressValue(o.address));
}

bool Build(const CommunicationOptions& o)
{
    try {
        // Empty port or baud strings fail before any parsing.
        if (o.port.empty() || o.baudrate.empty())
            return false;
        const std::optional<long> port = CommunicationSettings::PortNumber(o.port);
        const std::optional<long> baud = CommunicationSettings::Number(o.baudrate);
        // The port must fit the uint16_t that PortExists takes, and a negative baud rate is
        // rejected.
        if (!port || !baud || *port < 0 || *port > 0xFFFF || *baud < 0)
            return false;
        const PtkDXRFrame::FramingParameter framing = Framing(o);
        if (!ComWinNTSerialDevice::PortExists(static_cast<uint16_t>(*port)))
            return false;
        // A parity outside 0 to 2 becomes 0. Stop bits are stored from 0, so stopBits 1 means 2
        // stop bits. A dataBits value of 1 means 7 data bits and any other value means 8.
        const ComWinNTSerialParameter settings(static_cast<uint32_t>(*port), static_cast<uint32_t>(*baud),
                                               static_cast<uint8_t>(o.parity >= 0 && o.parity <= 2 ? o.parity : 0),
                                               static_cast<uint8_t>(o.stopBits + 1), o.dataBits == 1 ? 7 : 8, 0, 0);
        CfgCommunication::StartProtocol(std::make_unique<ComWinNTSerialItf>(settings, true), StackError, framing, true);
        // StartProtocol's outcome is not returned, so success is read from whether the stack
        // instance now exists.
        return Exists();
    } catch (...) {
        return false;
    }
}

bool Delete()
{
    try {
        // With no stack there is nothing to release, and false tells the caller so.
        if (!Exists())
            return false;
        CfgCommunication::ReleaseStack();
        return true;
    } catch (...) {
        return false;
    }
}

bool Exists()
{
    return MscSingleInstance<PtkInterface>::InstanceExists();
}

std::array<std::string, 10> Summary(const CommunicationOptions& o)
{
    // Index 0 is never filled, and panels 1 and 2 stay empty when no case below sets them.
    std::array<std::string, 10> panels;
    panels[3] = o.port;
    panels[4] = o.baudrate;
    panels[5] = o.dataBits == 1 ? "7" : "8";
    // Uses the same codes as Build: 1 is odd, 2 is even, and anything else is none.
    panels[6] = o.parity == 1 ? "O" : o.parity == 2 ? "E" : "N";
    panels[7] = std::to_string(o.stopBits + 1);
    uint8_t address = 0;
    try {
        // An address that fails to parse leaves 0 for the texts below.
        address = CommunicationSettings::AddressValue(o.address);
    } catch (...) {}
    // The framing text appears only for protocol 0 and only once language texts are loaded.
    if (o.protocol == 0 && TextsLoaded()) {
        panels[1] = Text("COMMUNICATION_DIALOG", "label_prot_framing_witout_ack") + " [ " +
                    FrameCharacters({o.prefix.begin(), o.prefix.end()}) + FrameDataText + FrameBlockCheck(o.checksum) +
                    FrameCharacters({o.suffix.begin(), o.suffix.end()}) + " ] ";
    }
    switch (o.net) {
    case 0:
        panels[2] = TextsLoaded() ? Text("CONFIGURATION", "communication.serial_0.framing.addressformat.none") : "";
        break;
    case 1:
        if (o.addressFormat == 1) {
            char digits[8];
            // Address format 1 gives two decimal digits, so address 7 gives "07". Format 2 gives
            // the address as one character. Net 2 gives "S7" for address 7.
            std::snprintf(digits, sizeof digits, "%02u", static_cast<unsigned>(address));
            panels[2] = digits;
        } else if (o.addressFormat == 2) {
            panels[2] = std::string(1, static_cast<char>(address));
        }
        break;
    case 2:
        panels[2] = "S" + std::to_string(address);
        break;
    default:
        break;
    }
    panels[8] = " ";
    panels[9] = " ";
    return panels;
}

} // namespace ProtocolStack
