#pragma once

// What the four positioning forms differ in. The KMV 47 and the TQ20 SSI send their position over
// SSI and have the Output page; the KMV 44 and the TQ20 PB are fieldbus models whose sensor and
// switch tool bars take the fieldbus colour. The TQ20 forms show their controls' state with their
// own pictures.

#include <QString>

#include <cstdint>
#include <optional>

struct TKMVFormModel {
    enum class FirstPage { Control, Switch1 };

    std::uint16_t typeCode = 0;
    QString objectName;
    const char* titleKey = "";
    bool output = false;
    // The form's own state pictures for every configuration control.
    bool statusImages = false;
    // The fieldbus colour label: its name and colour (0x00BBGGRR).
    const char* fieldbusLabelName = nullptr;
    std::uint32_t fieldbusColour = 0;
    FirstPage firstPage = FirstPage::Control;

    bool Fieldbus() const { return fieldbusLabelName != nullptr; }
};

// The model of a type code, with the form's default object name; none for another code.
std::optional<TKMVFormModel> KMVFormModel(std::uint16_t typeCode);

// The four type codes in the order the forms are registered.
inline constexpr std::uint16_t KMVFormTypeCodes[] = {0x471, 0x441, 0x1201, 0x1202};
