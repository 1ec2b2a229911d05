#pragma once

// The framing monitor of the DXR 19's host interface, on the Communication page and in the framing
// dialog: two rows, "PC <- DXR" with the transmit prefixes and postfixes and "PC -> DXR" with the
// receive ones, and between them the address (addressed protocol only) and "<Data>". The page and
// the dialog place the row alike, the dialog with wider gaps.

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QWidget;

// The framing values in the order the page reads them and the dialog binds them.
constexpr int DXR19FramingValueCount = 9;
extern const std::array<const char*, DXR19FramingValueCount> DXR19FramingPaths;
inline constexpr const char* DXR19ProtocolPath = "communication.serial_0.protocol";
constexpr int DXR19FramedProtocol = 1;
constexpr int DXR19AddressedProtocol = 10;
// The protocols that frame their telegrams and so have a monitor.
constexpr bool DXR19ProtocolFrames(int protocol)
{
    return protocol == DXR19FramedProtocol || protocol == DXR19AddressedProtocol;
}

// Character codes (0: none) and the address.
struct TDXR19Framing {
    std::array<int, 2> txPrefix{};
    std::array<int, 2> rxPrefix{};
    int address = 0;
    std::array<int, 2> txPostfix{};
    std::array<int, 2> rxPostfix{};

    // From the values in the order of DXR19FramingPaths.
    static TDXR19Framing FromValues(const std::array<int, DXR19FramingValueCount>& values);
};

struct TDXR19FramingTexts {
    std::string txPrefix;
    std::string rxPrefix;
    std::string address;
    std::string txPostfix;
    std::string rxPostfix;
};
// "00" for 0, two digits below 10, else the number.
std::string DXR19FramingAddressText(int address);
// The characters named from section "ASCII" ("<STX><ESC>"); all empty while no language texts are
// loaded.
TDXR19FramingTexts ComposeDXR19FramingTexts(const TDXR19Framing& framing);

struct TDXR19FramingMonitor {
    QGroupBox* box = nullptr;
    QLabel* transmit = nullptr;
    QLabel* receive = nullptr;
    QLabel* txPrefix = nullptr;
    QLabel* rxPrefix = nullptr;
    QLabel* address = nullptr;
    QLabel* data = nullptr;
    QLabel* txPostfix = nullptr;
    QLabel* rxPostfix = nullptr;
    int gap = 0;

    // The labels in box, named "CommunicationMonitor..." as the form names them: the transmit row at
    // transmitTop, the receive row at receiveTop, address and data at middleTop.
    static TDXR19FramingMonitor Create(QGroupBox* box, int transmitTop, int receiveTop, int middleTop, int gap);

    // The texts on their labels and the row laid out from the row labels: a prefix and a postfix
    // column, each as wide as its wider text and left out when both are empty, the address when
    // withAddress, the data always.
    void Show(const TDXR19FramingTexts& texts, bool withAddress) const;
};
