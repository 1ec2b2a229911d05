#pragma once

// The properties of one code slot's code type on the older-generation forms: check digit
// verification and transmission, and for UPC the UPC-E to UPC-A transformation, for Code 128 the
// EAN 128 data descriptor and its output, for Codabar the start/stop character transmission. The
// check-digit boxes store their limits: the maximum when ticked, the minimum when not.

#include "tvaluedialogbase.h"

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TGraphicConfigDXR14CodeXPropertiesForm : public TValueDialogBase {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR14CodeXPropertiesForm(QWidget* parent = nullptr);

    struct Snapshot {
        std::int32_t checkSumVerification = 0;
        std::int32_t checkSumTransmission = 0;
        std::int32_t dataDescriptor = 0;
        bool descriptorOutput = false;
        bool codabarStartStop = false;
        bool upcEToUpcA = false;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot ValuesAtShow;
    DialogValue CheckSumVerificationValue;
    DialogValue CheckSumTransmissionValue;
    DialogValue DataDescriptorValue;
    DialogFlag DescriptorOutputFlag;
    DialogFlag CodabarStartStopFlag;
    DialogFlag UpcEToUpcAFlag;
    std::int8_t CodeType = 0;

    QGroupBox* CheckSumGroupBox;
    QLabel* CheckSumVerificationLabel;
    TStateMarker CheckSumVerificationErrorPanel;
    QCheckBox* CheckSumVerification;
    QLabel* CheckSumTransmissionLabel;
    TStateMarker CheckSumTransmissionErrorPanel;
    QCheckBox* CheckSumTransmission;
    QGroupBox* CodeEAN128GroupBox;
    QLabel* EAN128DataDescriptorOutputEnabledLabel;
    TStateMarker EAN128DataDescriptorOutputEnabledErrorPanel;
    QCheckBox* EAN128DataDescriptorOutputEnabled;
    TStateMarker EAN128DataDescriptorOutputValueErrorPanel;
    QLineEdit* EAN128DataDescriptorOutputValue;
    QGroupBox* CodabarGroupBox = nullptr;
    QLabel* CodabarStartStopTransmissionLabel = nullptr;
    TStateMarker CodabarStartStopTransmissionErrorPanel;
    QCheckBox* CodabarStartStopTransmission = nullptr;
    QGroupBox* UPCGroupBox = nullptr;
    QLabel* UPCTransformUPCEToUPCALabel = nullptr;
    TStateMarker UPCTransformUPCEToUPCAErrorPanel;
    QCheckBox* UPCTransformUPCEToUPCA = nullptr;

    // The language key of a code type's name, or null.
    static const char* CodeTypeKey(int codeType);
    Snapshot Current() const;

    void InitFormWithActualLanguageExecute();
    void InitFormExecute();
    void DisplayValuesExecute();

    // A mouse button released over a check-digit box (or the box toggled by the keyboard): its
    // record takes the maximum while the box is ticked, else the minimum.
    void CheckSumVerificationMouseUp();
    void CheckSumTransmissionMouseUp();
    void EAN128DataDescriptorOutputEnabledClick();
    void CodabarStartStopTransmissionClick();
    void UPCTransformUPCEToUPCAClick();
    // The descriptor edit's text: empty takes the minimum, a number is clamped into the limits.
    void EAN128DataDescriptorOutputValueChange(const QString& text);

protected:
    // A model whose dialog lacks the Codabar and UPC groups (their widgets stay null), under its own
    // name and size.
    TGraphicConfigDXR14CodeXPropertiesForm(QWidget* parent, const char* objectName, QSize size, bool codabarAndUpc);
    void FormShow() override;

private:
    // The record of a check-digit box from its state.
    void StoreCheckSum(QCheckBox* box, DialogValue& record);
    void ShowCheckSum(QCheckBox* box, const TStateMarker& marker, const DialogValue& record);
};
