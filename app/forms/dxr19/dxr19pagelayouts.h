#pragma once

// How the DXR 19 form's Control and Oscillating mirror pages stand for the values they show. Plain
// logic; the pages read the values, call it and place their widgets.

// Boxes stacked on a page keep this gap.
constexpr int DXR19BoxGap = 9;

// The Control page for an activation mode and a read gate mode. A control that is not shown keeps
// the top given, out of view.
struct TDXR19ControlLayout {
    int activationHeight;
    bool activationCharacter;
    int activationCharacterTop;
    bool freeRunTimeOut;
    int freeRunTimeOutTop;
    int freeRunUnitTop;
    int deactivationHeight;
    bool deactivationCharacter;
    int deactivationCharacterTop;
    bool readGateTimeOut;
    int readGateTimeOutTop;
    int readGateUnitTop;

    bool operator==(const TDXR19ControlLayout&) const = default;
};
TDXR19ControlLayout DXR19ControlLayout(int activationMode, int readGateMode);

// The Oscillating mirror page for a mirror mode: the boxes shown (each at the top below the mode
// box, the variable amplitude box below the oscillating one), whose controls are re-read, and the
// language key of the link's caption (none: the link hidden).
struct TDXR19MirrorLayout {
    int mode;
    bool fixedPosition;
    bool oscillating;
    bool variableAmplitude;
    bool oneShot;
    const char* linkKey;
};
// Null for a mode that leaves the boxes as they are (and hides the link).
const TDXR19MirrorLayout* DXR19MirrorLayout(int mode);
// Where a shown mirror box stands.
constexpr int DXR19MirrorBoxTop = 99;
