/*
 * Computes the Control page's box heights and optional control tops from the activation and read
 * gate modes, and looks up the Oscillating mirror page's box set for a mirror mode. A control that
 * is not shown keeps a top below a one-row box.
 */
#include "dxr19pagelayouts.h"

#include <array>

namespace {

// Out of view in a box 60 high.
constexpr int HiddenTop = 55;
constexpr int HiddenUnitTop = 45;
constexpr int SecondRowTop = 56;
constexpr int SecondRowUnitTop = 66;
constexpr int ThirdRowTop = 90;
constexpr int ThirdRowUnitTop = 100;
constexpr int OneRowHeight = 60;
constexpr int TwoRowsHeight = 90;
constexpr int ThreeRowsHeight = 130;

// Start and stop by characters.
constexpr int ActivationByCharacter = 3;
constexpr int ActivationFreeRunning = 4;
constexpr int ReadGateByTimeOut = 1;

} // namespace

TDXR19ControlLayout DXR19ControlLayout(int activationMode, int readGateMode)
{
    // Start with both boxes one row high and every optional control hidden at the out-of-view
    // tops.
    TDXR19ControlLayout layout{OneRowHeight, false, HiddenTop, false, HiddenTop, HiddenUnitTop,
                               OneRowHeight, false, HiddenTop, false, HiddenTop, HiddenUnitTop};
    if (activationMode == ActivationByCharacter) {
        layout.activationCharacter = layout.deactivationCharacter = true;
        layout.activationCharacterTop = layout.deactivationCharacterTop = SecondRowTop;
        layout.activationHeight = layout.deactivationHeight = TwoRowsHeight;
    } else if (activationMode == ActivationFreeRunning) {
        layout.freeRunTimeOut = true;
        layout.freeRunTimeOutTop = SecondRowTop;
        layout.freeRunUnitTop = SecondRowUnitTop;
        layout.activationHeight = TwoRowsHeight;
    }
    // The read gate time-out sits in the deactivation box, below the stop character when there is
    // one. Activation 3 with read gate 1 gives top 90, unit 100 and height 130; any other
    // activation gives 56, 66 and 90.
    if (readGateMode == ReadGateByTimeOut) {
        layout.readGateTimeOut = true;
        const bool belowCharacter = activationMode == ActivationByCharacter;
        layout.readGateTimeOutTop = belowCharacter ? ThirdRowTop : SecondRowTop;
        layout.readGateUnitTop = belowCharacter ? ThirdRowUnitTop : SecondRowUnitTop;
        layout.deactivationHeight = belowCharacter ? ThreeRowsHeight : TwoRowsHeight;
    }
    return layout;
}

const TDXR19MirrorLayout* DXR19MirrorLayout(int mode)
{
    // Only modes 2 and 3 show the link; mode 3 adds the variable amplitude box.
    static const std::array<TDXR19MirrorLayout, 4> layouts{{
        {1, true, false, false, false, nullptr},
        {2, false, true, false, false, "oem_device"},
        {3, false, true, true, false, "oem_focus"},
        {4, false, false, false, true, nullptr},
    }};
    for (const TDXR19MirrorLayout& layout : layouts)
        if (layout.mode == mode)
            return &layout;
    // Any mode other than 1 to 4 yields null.
    return nullptr;
}
