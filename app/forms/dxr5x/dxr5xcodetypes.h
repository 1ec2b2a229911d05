#pragma once

// The code types of a DXR 5x/6x code slot that have properties: the caption key of their property
// dialog and the parameters of their check digit handling and of the one further switch some have.
// Plain logic; the code-type dialog binds by it and the Decode page marks by it.

#include <string>
#include <vector>

struct TCodeTypeProperties {
    enum class Switch { None, StartStop, Direction };

    int type;
    const char* captionKey; // language section "CONFIGURATION"
    const char* transmission;
    const char* verification;
    // The further switch: which of the dialog's two switch groups shows it, and its parameter.
    Switch further;
    const char* furtherPath;
};

// The row of a code type; null for 0, 3 to 5 and above 12.
const TCodeTypeProperties* CodeTypeProperties(int type);
// The paths whose state marks a slot's properties: verification, transmission, the further switch.
std::vector<std::string> CodeTypePropertyPaths(int type);
