#pragma once

// The decoder properties that hold for every code slot of the older-generation forms: the maximum
// element relation and the quiet zone size as lists of the numbers their limits allow, the scans
// between labels and the equal scans of the read security as numbers typed in.

#include "tvaluedialogbase.h"

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class TNumberChoice;

class TGraphicConfigDXR14CodePropertiesForm : public TValueDialogBase {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR14CodePropertiesForm(QWidget* parent = nullptr);

    std::array<std::int32_t, 4> ValuesAtShow{};
    DialogValue MaxElementRelationValue;
    DialogValue QuietZoneSizeValue;
    DialogValue ScansBetweenLabelsValue;
    DialogValue EqualDecodeResultValue;

    QGroupBox* GroupBox1;
    QLabel* MaxElementRelationLabel;
    TStateMarker MaxElementRelationErrorPanel;
    TNumberChoice* MaxElementRelation;
    QLabel* QuietZoneSizeLabel;
    TStateMarker QuietZoneSizeErrorPanel;
    TNumberChoice* QuietZoneSize;
    QLabel* ScansBetweenLabelsLabel;
    TStateMarker ScansBetweenLabelsErrorPanel;
    QLineEdit* ScansBetweenLabels;
    QLabel* EqualScansValueLabel;
    TStateMarker EqualScansValueErrorPanel;
    QLineEdit* EqualScansValue;

    std::array<std::int32_t, 4> Current() const;

    void InitFormWithActualLanguageExecute();
    void InitFormExecute();
    void DisplayValuesExecute();

    // A chosen number becomes the record's actual value.
    void MaxElementRelationChange(std::int32_t value);
    void QuietZoneSizeChange(std::int32_t value);
    // A typed number, clamped into the limits; an empty text or no number changes nothing.
    void ScansBetweenLabelsChange(const QString& text);
    void EqualScansValueChange(const QString& text);

protected:
    // A model that names the element relation by another member, under its own name and size.
    TGraphicConfigDXR14CodePropertiesForm(QWidget* parent, const char* objectName, QSize size,
                                          const char* elementRelationKey);
    void FormShow() override;

private:
    const char* elementRelationKey_;
    void TakeTyped(const QString& text, DialogValue& record);
};
