#pragma once

// The pages of the older-generation reader forms (DXR 14, DXR 70) and what a model's profile says of
// them. A form creates its pages in tab order and keeps them here, so that a page can run a
// neighbour's display where a change touches both; pages a model lacks stay null.

#include <array>
#include <string>
#include <vector>

class TGraphicConfigFormBase;
class TDXR14DecodePage;
class TDXR14OutputPage;
class TDXR14ControlPage;
class TDXR14CommunicationPage;
class TDXR14ReferenceCodePage;
class TDXR14SensorPage;
class TDXR14SwitchPage;
class TDXR14OscilatedMirrorPage;
class TGraphicConfigDXR14CodeXPropertiesForm;
class TGraphicConfigDXR14CodePropertiesForm;
class QWidget;

struct TDXR14Pages {
    TDXR14DecodePage* decode = nullptr;
    TDXR14OutputPage* output = nullptr;
    TDXR14ControlPage* control = nullptr;
    TDXR14CommunicationPage* communication = nullptr;
    TDXR14ReferenceCodePage* referenceCode = nullptr;
    TDXR14SensorPage* sensor = nullptr;
    std::array<TDXR14SwitchPage*, 2> switches{};
    TDXR14OscilatedMirrorPage* oscilatedMirror = nullptr;
};

// The member names under DECODE.PROPERTY.CHECK_SUMM_VERIFICATION and CHECK_SUMM_TRANSMITION that a
// code type's check-digit settings carry; empty for a code type without them.
struct TCheckDigitNames {
    std::string verification;
    std::string transmission;
};

// What differs between the models that share the pages.
struct TDXR14Profile {
    // The check-digit members of a code type (1 to 12); the markers and the dialog use the same names.
    TCheckDigitNames (*checkDigitNames)(int codeType) = nullptr;
    // How far each slot's element number stands to the left in its parameter: the title slots, and
    // the label header slots (the footer slots alike).
    std::vector<int> titleShifts;
    std::vector<int> labelShifts;
    // The element menus; the glyph lists hold one more, the warning sign.
    int titleMenuItems = 0;
    int labelMenuItems = 0;
    // The time track bars keep the form's ranges (0 to 250 debounce, 0 to 2500 delay, pulse and
    // pause) instead of taking the parameters' limits; the limits still govern what is committed.
    bool fixedTrackBarRanges = false;
    // The general decode property of the element relation, by its member name.
    const char* elementRelationMember = "MAX_ELEMENT_RELATION";
    // The Codabar start/stop and UPC-E to UPC-A members are properties of their code types.
    bool codabarAndUpc = true;
    // The code-type dialog's OK writes every value it shows, in a fixed order, instead of only the
    // changed ones.
    bool writeEveryCodeProperty = false;
    // The model's own decode property dialogs; null for the DXR 14's.
    TGraphicConfigDXR14CodeXPropertiesForm* (*codeXDialog)(QWidget* parent) = nullptr;
    TGraphicConfigDXR14CodePropertiesForm* (*codeDialog)(QWidget* parent) = nullptr;
};

// The DXR 14's profile.
const TDXR14Profile& DXR14Profile();
// The check-digit members of the older generation's code types.
TCheckDigitNames DXR14CheckDigitNames(int codeType);
