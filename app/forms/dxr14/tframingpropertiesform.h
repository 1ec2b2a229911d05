#pragma once

// The framing of a serial interface of the older-generation devices: block check mode, address
// format and address, three prefix and three postfix characters, and for the framing protocol with
// acknowledge the ACK time-out and the delay after a NAK. The protocol decides which groups show and
// the dialog's height; the frame monitor shows in one line what the current choices put around the
// data. One class serves every unit: some address formats offer "auto", and an interface without
// address framing (Tag 1) hides the address controls and hands their records back zeroed.

#include "framemonitor.h"
#include "tvaluedialogbase.h"

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TFramingPropertiesForm : public TValueDialogBase {
    Q_OBJECT
public:
    static constexpr int RecordCount = 11;
    static constexpr int ProtocolFraming = 4;
    static constexpr int ProtocolFramingWithAck = 5;

    // Tag, before the dialog shows: 0 the address controls shown, 1 hidden and their records zeroed,
    // any other value leaves them as they are.
    int Tag = 0;
    std::array<std::int32_t, RecordCount> ValuesAtShow{};
    std::int32_t ProtocolValue = 0;
    DialogValue BccModeValue;
    DialogValue AddressModeValue;
    DialogValue AddressValue;
    DialogValue Prefix1Value;
    DialogValue Prefix2Value;
    DialogValue Prefix3Value;
    DialogValue Postfix1Value;
    DialogValue Postfix2Value;
    DialogValue Postfix3Value;
    DialogValue TimeoutAckValue;
    DialogValue DelayAfterNakValue;

    QGroupBox* SerialDeviceProtocolFramingGroupBox;
    QComboBox* SerialDeviceProtocolBCC;
    QComboBox* SerialDeviceAddressMode;
    QLineEdit* SerialDeviceAddress;
    std::array<QComboBox*, 3> SerialDevicePrefix{};
    std::array<QComboBox*, 3> SerialDevicePostfix{};
    QGroupBox* SerialDeviceProtocolFramingACKNAKGroupBox;
    QLineEdit* SerialDeviceProtocolFramingTimeoutACK;
    QLineEdit* SerialDeviceProtocolFramingDelayAfterNAK;
    QLabel* SerialDeviceProtocolFramingTimeoutACKUnit;
    QLabel* SerialDeviceProtocolFramingDelayAfterNAKUnit;
    // In record order.
    std::array<QLabel*, RecordCount> Labels{};
    std::array<TStateMarker, RecordCount> Panels{};
    TFrameMonitor Monitor;
    QGroupBox* CommunicationMonitorGroupBox;

    // The records in their order; the lower-case paths below the interface they stand for.
    std::array<DialogValue*, RecordCount> Records();
    static const std::array<const char*, RecordCount>& RecordPaths();
    bool HasAutoAddress() const { return hasAuto_; }

    void InitExecute();
    void InitFormExecute();
    void InitLanguageExecute();
    void DisplayValuesExecute();
    void DisplayFramingValuesExecute();
    void DisplayAckNakValuesExecute();
    void DisplayCommunicationMonitorExecute();

    // A list of record 1, 2 or 4 to 9 chosen: its item as the value, clamped into the limits.
    void ListChange(int record, int index);
    // Leaving the edit of record 3, 10 or 11 (or Enter in it): a number, clamped, becomes the value;
    // an empty edit or one holding no number changes nothing.
    void EditExit(int record);

protected:
    // hasAuto adds the address format "auto" (value 4).
    TFramingPropertiesForm(QWidget* parent, const char* objectName, bool hasAuto);

    void FormShow() override;

private:
    std::array<std::int32_t, RecordCount> Current();
    QLineEdit* EditOf(int record) const;
    // Shows one record on its control with its mark; false when it is in error.
    bool ShowRecord(int record);

    bool hasAuto_;
};

// The framing dialog of the DXR 14 and DXR 70 forms.
class TGraphicConfigDXR14CommunicationPropertiesForm : public TFramingPropertiesForm {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR14CommunicationPropertiesForm(QWidget* parent = nullptr)
        : TFramingPropertiesForm(parent, "GraphicConfigDXR14CommunicationPropertiesForm", false)
    {}
};
