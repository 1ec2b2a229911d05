#pragma once

// The DXR 19 elements that are not plain numbers in the device's text, chosen by group and
// element name: modes as letters, code tables as two-letter mnemonics, lists closed by a "00"
// end mark, counted character strings, and values that stand without an element name. They plug
// into the walk of CfgDXR19Conversion; each gives nothing where no rule applies or the element's
// bytes would lie outside the image, which ends reading a group or makes it unwritable.

#include "cfgdxr19conversion.h"

#include <string>

class CfgDXR19SpecialConversion {
public:
    // The ten code groups whose "LM" mode carries the five "LE" and two "LI" lengths after it.
    static bool IsLengthLayoutGroup(const std::string& group);

    // Reading an element the value text does not name.
    static std::string UnnamedTextToHex(const std::string& group, const std::string& element, std::string& valueText,
                                        const CfgDXR19ElementAttributes& attributes);
    // Reading an element with "sc" other than 0; the value text begins after its name.
    static std::string SpecialTextToHex(const VlCfgConfigData& image, const std::string& group,
                                        const std::string& element, std::string& valueText,
                                        const CfgDXR19ElementAttributes& attributes);
    // Writing an element with "sc" other than 0.
    static std::string SpecialImageToText(const VlCfgConfigData& image, const std::string& group,
                                          const std::string& element, int64_t offset,
                                          const CfgDXR19ElementAttributes& attributes);
    // Writing an element with "sc" 0 by a rule that stands before the plain conversion; false
    // when none applies.
    static bool PlainRuleImageToText(const VlCfgConfigData& image, const std::string& group, const std::string& element,
                                     int64_t offset, const CfgDXR19ElementAttributes& attributes, std::string& text);
};
