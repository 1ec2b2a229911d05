#pragma once

// Conversions between a DXR 19 command group's text and the bytes of the 2048-byte image, element
// by element as the command-group description gives them.
//
//   reading:  "S:M12..."  --ElementTextToHex-->  "0a" "0c" ...  --TextToGroupImage-->  image bytes
//   writing:  image bytes --ElementImageToText--> "S:" "M12" ... --GroupImageToText-->  "S:M12..."
//
// An element list is the capture from its first "#ATR#": "#ATR#" name "#" attr=value "#" ...
// Values are big-endian in the image. Elements with "sc" other than 0, and those the device's
// text does not name, go through CfgDXR19SpecialConversion.

#include "vlcfgconfigdata.h"

#include <cstdint>
#include <string>

// The attributes of one element (or group), -1 where the description gives none.
struct CfgDXR19ElementAttributes {
    int32_t a = -1;
    int32_t bs = -1;
    int32_t dt = -1;
    int32_t df = -1;
    int32_t dsz = -1;
    int32_t ds = -1;
    int32_t dsp = -1;
    int32_t sc = -1;

    static CfgDXR19ElementAttributes FromText(const std::string& elementText);
    // No value of the device is written with more characters than this.
    static constexpr int32_t maxLayout = 0x40;

    // Place and a sane digit layout present: without them an element converts to nothing.
    bool IsComplete() const
    {
        return a >= 0 && bs >= 0 && dsz >= 0 && ds >= 0 && dsp >= 0 && dsz <= maxLayout && ds <= maxLayout &&
               dsp <= maxLayout;
    }
};

class CfgDXR19Conversion {
public:
    // Stores a group's value text (the device's answer after the group's name) into the image
    // between groupStart and groupEnd. Reading stops at the first element that converts to
    // nothing, reaches past the group or the image, or (as the repeated last element) consumes
    // nothing; the later bytes keep their values. Always true.
    static bool TextToGroupImage(VlCfgConfigData& image, std::string elementList, std::string valueText,
                                 int64_t groupStart, int64_t groupEnd, const std::string& group);
    // One element read from the value text as hexadecimal byte text; consumes what it converted.
    // Empty when the element cannot be converted.
    static std::string ElementTextToHex(const VlCfgConfigData& image, const std::string& group,
                                        const std::string& element, std::string& valueText,
                                        const CfgDXR19ElementAttributes& attributes);
    // The group's element texts joined; empty when any element cannot be written.
    static std::string GroupImageToText(const VlCfgConfigData& image, const std::string& group, int64_t groupStart,
                                        int64_t groupEnd, std::string elementList);
    // One element's text from the image at offset; empty when it cannot be written.
    static std::string ElementImageToText(const VlCfgConfigData& image, const std::string& group,
                                          const std::string& element, int64_t offset,
                                          const CfgDXR19ElementAttributes& attributes);
    // n (0 to 4) bytes from offset, most significant first; bytes outside the image count 0.
    static uint32_t ReadBigEndian(const VlCfgConfigData& image, int64_t offset, int n);

    // Shared by the special conversions.
    // Takes the next element's text off the list; the last one stays when keepLast is set.
    // False when the list holds no further element.
    static bool NextElement(std::string& elementList, bool keepLast, std::string& elementText, bool& wasLast);
    static std::string ElementName(const std::string& elementText);
    // Unit size in bytes by "dt" (0 when "dt" is unknown) and number of values.
    static int UnitSize(int32_t dt);
    static int64_t ValueCount(int32_t dt, int32_t bs);
    static bool Fits(const VlCfgConfigData& image, int64_t offset, int64_t bytes);
    // The characters from "ds", at most "ds" + "dsp" of them.
    static std::string Field(const std::string& valueText, const CfgDXR19ElementAttributes& attributes);
    // Leading digits of the base (10 or 16); none gives 0.
    static uint32_t ReadNumber(const std::string& text, int base);
    // The value of a digit of the base (either case), -1 for any other character.
    static int DigitValue(char c, int base);
    static int ElementBase(const CfgDXR19ElementAttributes& attributes) { return attributes.df == 1 ? 16 : 10; }
    // Lower-case hexadecimal, masked and zero-filled to the unit's width.
    static std::string Hex(uint64_t value, int unitBytes);
    // Decimal or upper-case hexadecimal, zero-filled to width digits (a wider number in full).
    static std::string Digits(uint64_t value, int base, int64_t width);
    // The number in the element's format: its base, zero-filled to "dsp" - "ds" digits.
    static std::string InElementFormat(uint64_t value, const CfgDXR19ElementAttributes& attributes);
    static void Advance(std::string& valueText, int64_t count);
};
