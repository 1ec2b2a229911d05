/*
 * Turns the nine stored serial framing values into character codes and display texts, and shows
 * them on a row of labels inside a group box. DXR19FramingPaths fixes the order that FromValues
 * reads. ComposeDXR19FramingTexts names the characters through FrameCharacters and formats the
 * address. Create makes all labels once, with the value labels hidden. Show is then called with
 * each new set of texts to refill the labels and re-place them, using FrameRowLefts. Each transmit
 * label and its receive counterpart share a column and a left edge.
 */
#include "dxr19framingmonitor.h"

#include "captiontable.h"
#include "framepicture.h"
#include "langreader.h"
#include "mscsingleinstance.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <utility>

// The index order is the one FromValues unpacks: 0 and 1 transmit prefix, 2 and 3 receive prefix,
// 4 address, 5 and 6 transmit postfix, 7 and 8 receive postfix.
const std::array<const char*, DXR19FramingValueCount> DXR19FramingPaths{
    "communication.serial_0.framing.tx_prefix1",       "communication.serial_0.framing.tx_prefix2",
    "communication.serial_0.framing.rx_prefix1",       "communication.serial_0.framing.rx_prefix2",
    "communication.serial_0.framing.ini_soft_address", "communication.serial_0.framing.tx_postfix1",
    "communication.serial_0.framing.tx_postfix2",      "communication.serial_0.framing.rx_postfix1",
    "communication.serial_0.framing.rx_postfix2"};

TDXR19Framing TDXR19Framing::FromValues(const std::array<int, DXR19FramingValueCount>& values)
{
    TDXR19Framing framing;
    framing.txPrefix = {values[0], values[1]};
    framing.rxPrefix = {values[2], values[3]};
    framing.address = values[4];
    framing.txPostfix = {values[5], values[6]};
    framing.rxPostfix = {values[7], values[8]};
    return framing;
}

std::string DXR19FramingAddressText(int address)
{
    // 5 gives "05" and 0 gives "00", while 12 gives "12"; negative numbers get no leading zero.
    return (address >= 0 && address < 10 ? "0" : "") + std::to_string(address);
}

TDXR19FramingTexts ComposeDXR19FramingTexts(const TDXR19Framing& framing)
{
    TDXR19FramingTexts texts;
    // Without a LangReader instance the texts are returned empty, so the monitor shows no framing
    // characters or address.
    if (!MscSingleInstance<LangReader>::InstanceExists())
        return texts;
    // FrameCharacters takes the two codes of one prefix or postfix; the lambda adapts each stored
    // pair.
    const auto characters = [](const std::array<int, 2>& codes) { return FrameCharacters({codes[0], codes[1]}); };
    texts.txPrefix = characters(framing.txPrefix);
    texts.rxPrefix = characters(framing.rxPrefix);
    texts.address = DXR19FramingAddressText(framing.address);
    texts.txPostfix = characters(framing.txPostfix);
    texts.rxPostfix = characters(framing.rxPostfix);
    return texts;
}

TDXR19FramingMonitor TDXR19FramingMonitor::Create(QGroupBox* box, int transmitTop, int receiveTop, int middleTop,
                                                  int gap)
{
    TDXR19FramingMonitor monitor;
    monitor.box = box;
    monitor.gap = gap;
    const auto label = [box](const char* part, int top, const char* text) {
        // Each label is created as a child of box and sized to its initial text before it is moved
        // to x 10.
        auto* l = new QLabel(box);
        l->setObjectName(QStringLiteral("CommunicationMonitor") + QString::fromLatin1(part) + QStringLiteral("Label"));
        l->setTextFormat(Qt::PlainText);
        l->setText(QString::fromLatin1(text));
        l->adjustSize();
        l->move(10, top);
        return l;
    };
    // Show starts the row at the transmit caption's right edge plus gap, so this label's width
    // sets where the values begin.
    monitor.transmit = label("Transmit", transmitTop, "PC <- DXR");
    monitor.receive = label("Receive", receiveTop, "PC -> DXR");
    monitor.txPrefix = label("TransmitPrefix", transmitTop, "");
    monitor.rxPrefix = label("ReceivePrefix", receiveTop, "");
    monitor.address = label("Address", middleTop, "");
    monitor.data = label("Data", middleTop, FrameDataText);
    monitor.txPostfix = label("TransmitPostfix", transmitTop, "");
    monitor.rxPostfix = label("ReceivePostfix", receiveTop, "");
    // The value labels stay hidden until Show gives them text and a place.
    for (QLabel* element : {monitor.txPrefix, monitor.rxPrefix, monitor.address, monitor.txPostfix, monitor.rxPostfix})
        element->hide();
    return monitor;
}

void TDXR19FramingMonitor::Show(const TDXR19FramingTexts& texts, bool withAddress) const
{
    // Hiding everything first means a label emptied since the previous call does not stay visible.
    for (QLabel* element : {txPrefix, rxPrefix, address, txPostfix, rxPostfix})
        element->hide();
    const auto set = [](QLabel* label, const std::string& text) {
        SetPlainText(label, QString::fromLatin1(text));
        label->adjustSize();
    };
    set(txPrefix, texts.txPrefix);
    set(rxPrefix, texts.rxPrefix);
    set(address, texts.address);
    set(txPostfix, texts.txPostfix);
    set(rxPostfix, texts.rxPostfix);

    // A column stands when either row has a text, as wide as the wider; the receive row never keeps
    // the place of an earlier frame.
    for (const auto& [tx, rx] : {std::pair{txPrefix, rxPrefix}, std::pair{txPostfix, rxPostfix}})
        tx->resize(std::max(tx->width(), rx->width()), tx->height());
    // The transmit and receive texts are concatenated, so FrameRowLefts treats a column as present
    // when either row has text. The address enters only when withAddress is set.
    const TFrameTexts row{texts.txPrefix + texts.rxPrefix, withAddress ? texts.address : std::string(), std::string(),
                          texts.txPostfix + texts.rxPostfix};
    const std::array<int, FrameParts> widths{txPrefix->width(), address->width(), data->width(), 0, txPostfix->width()};
    // The row begins gap pixels right of the transmit caption; a negative left in the result marks
    // a part that is left out.
    const std::array<int, FrameParts> lefts = FrameRowLefts(row, widths, transmit->x() + transmit->width() + gap, gap);
    const auto place = [](QLabel* label, int left) {
        label->move(left, label->y());
        // A label is moved even when empty, but shown only with text, so an empty receive prefix
        // under a filled transmit prefix stays hidden.
        if (!label->text().isEmpty())
            label->show();
    };
    if (lefts[FramePrefix] >= 0) {
        place(txPrefix, lefts[FramePrefix]);
        place(rxPrefix, lefts[FramePrefix]);
    }
    // The address's visibility follows withAddress alone, even if its text is empty.
    address->setVisible(withAddress);
    if (lefts[FrameAddress] >= 0)
        address->move(lefts[FrameAddress], address->y());
    // The data label is always moved, with no check of its left.
    data->move(lefts[FrameData], data->y());
    if (lefts[FramePostfix] >= 0) {
        place(txPostfix, lefts[FramePostfix]);
        place(rxPostfix, lefts[FramePostfix]);
    }
}
