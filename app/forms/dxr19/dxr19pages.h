#pragma once

// The twelve pages of the DXR 19 form. The form creates them in its tab order and keeps them here,
// so that a page can run a neighbour's display or jump to a neighbour; the type code says which of
// the two models the form shows.

#include <cstdint>
#include <functional>

class TGraphicConfigFormBase;
class TDXR19DecodePage;
class TDXR19OutputPage;
class TDXR19FocusPage;
class TDXR19DevicePage;
class TDXR19ControlPage;
class TDXR19CommunicationPage;
class TDXR19AuxiliaryInterfacePage;
class TDXR19ReferenceCodePage;
class TDXR19LimitsPage;
class TDXR19SwitchPage;
class TDXR19SensorPage;
class TDXR19OscilatedMirrorPage;

constexpr std::uint16_t DXR19TypeCode = 0x190;
constexpr std::uint16_t DXR19QAVTypeCode = 0x191;

struct TDXR19Pages {
    std::uint16_t typeCode = DXR19TypeCode;
    TDXR19DecodePage* decode = nullptr;
    TDXR19OutputPage* output = nullptr;
    TDXR19FocusPage* focus = nullptr;
    TDXR19DevicePage* device = nullptr;
    TDXR19ControlPage* control = nullptr;
    TDXR19CommunicationPage* communication = nullptr;
    TDXR19AuxiliaryInterfacePage* auxiliaryInterface = nullptr;
    TDXR19ReferenceCodePage* referenceCode = nullptr;
    TDXR19LimitsPage* limits = nullptr;
    TDXR19SwitchPage* switchPage = nullptr;
    TDXR19SensorPage* sensor = nullptr;
    TDXR19OscilatedMirrorPage* oscilatedMirror = nullptr;

    bool Qav() const { return typeCode == DXR19QAVTypeCode; }
};

// How the form makes its pages; an empty entry makes the page class itself (a test puts its own
// subclasses in).
struct TDXR19PageFactory {
    template <class Page>
    using Make = std::function<Page*(TGraphicConfigFormBase& form, const TDXR19Pages& pages)>;

    Make<TDXR19DecodePage> decode;
    Make<TDXR19OutputPage> output;
    Make<TDXR19FocusPage> focus;
    Make<TDXR19DevicePage> device;
    Make<TDXR19ControlPage> control;
    Make<TDXR19CommunicationPage> communication;
    Make<TDXR19AuxiliaryInterfacePage> auxiliaryInterface;
    Make<TDXR19ReferenceCodePage> referenceCode;
    Make<TDXR19LimitsPage> limits;
    Make<TDXR19SwitchPage> switchPage;
    Make<TDXR19SensorPage> sensor;
    Make<TDXR19OscilatedMirrorPage> oscilatedMirror;

    template <class Page>
    static Page* Create(const Make<Page>& make, TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    {
        return make ? make(form, pages) : new Page(form, pages);
    }
};
