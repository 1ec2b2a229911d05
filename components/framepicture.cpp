/*
 * Turns framing values into the texts of a frame picture and computes where each part of the row
 * stands. Character codes are looked up under "ASCII" keys and block check modes under the serial
 * framing keys of "CONFIGURATION". ComposeOlderFrameTexts puts these pieces together for the older
 * generation and returns all-empty texts while no language reader instance exists.
 */
#include "framepicture.h"

#include "langreader.h"
#include "mscsingleinstance.h"

#include <cstdio>

namespace {

std::string CharacterText(int code)
{
    char key[16];
    // The code is written as at least three upper-case hexadecimal digits, so code 2 gives key
    // "ascii_002".
    std::snprintf(key, sizeof key, "ascii_%03X", static_cast<unsigned>(code));
    return LangReader::GetText("ASCII", key);
}

} // namespace

std::string FrameCharacterName(int code)
{
    const std::string text = CharacterText(code);
    // Texts laid out like the character lists ("02     02 Hex    STX") name the character after
    // "Hex"; our plain names stand alone.
    const size_t hex = text.find("Hex");
    // The name starts right after the three letters of "Hex"; the blanks that remain are dropped
    // in the loop below.
    const std::string name = hex == std::string::npos ? text : text.substr(hex + 3);
    std::string result;
    for (char c : name)
        if (c != ' ')
            result += c;
    return result;
}

std::string FrameCharacters(const std::vector<int>& codes)
{
    std::string picture;
    for (int code : codes)
        if (code > 0 && !CharacterText(code).empty())
            picture += "<" + FrameCharacterName(code) + ">";
    return picture;
}

std::string FrameBlockCheck(int mode)
{
    // Any mode outside 1 to 3 gives an empty text, which leaves the part out of the row.
    if (mode < 1 || mode > 3)
        return {};
    return "<" +
           LangReader::GetText("CONFIGURATION", "communication.serial_0.framing.bcc_mode.mode" + std::to_string(mode)) +
           ">";
}

std::array<int, FrameParts> FrameRowLefts(const TFrameTexts& texts, const std::array<int, FrameParts>& widths,
                                          int rowStart, int rowGap)
{
    // Only the data part is always shown; a part left out does not advance x, so no gap is left
    // for it.
    const std::array<bool, FrameParts> shown{!texts.prefix.empty(), !texts.address.empty(), true,
                                             !texts.blockCheck.empty(), !texts.postfix.empty()};
    std::array<int, FrameParts> lefts{};
    int x = rowStart;
    for (int part = 0; part < FrameParts; ++part) {
        lefts[part] = shown[part] ? x : -1;
        if (shown[part])
            x += widths[part] + rowGap;
    }
    return lefts;
}

std::string OlderFrameAddressText(int addressFormat, int address, bool hasAuto)
{
    // Format 4 without auto, and any format above 4, leave inner empty and give "<>"; format 3
    // pads 7 to "<07>" but leaves 12 as "<12>".
    if (addressFormat < 2)
        return {};
    std::string inner;
    if (addressFormat == 2)
        inner = std::to_string(address);
    else if (addressFormat == 3)
        inner = (address >= 0 && address < 10 ? "0" : "") + std::to_string(address);
    else if (addressFormat == 4 && hasAuto)
        inner = "auto";
    return "<" + inner + ">";
}

std::string OlderFrameBlockCheck(int mode)
{
    if (mode <= 0)
        return {};
    // Modes above 3 still give "<>", so the part keeps its place in the row.
    return mode <= 3 ? FrameBlockCheck(mode) : "<>";
}

TFrameTexts ComposeOlderFrameTexts(const TFraming& framing, bool withAddress, bool hasAuto)
{
    TFrameTexts texts;
    // Returning before any lookup keeps every text empty until language texts are loaded.
    if (!MscSingleInstance<LangReader>::InstanceExists())
        return texts;
    // The three slots are copied into a vector; slots holding 0 are dropped by FrameCharacters.
    texts.prefix = FrameCharacters({framing.prefix.begin(), framing.prefix.end()});
    if (withAddress)
        texts.address = OlderFrameAddressText(framing.addressFormat, framing.address, hasAuto);
    texts.blockCheck = OlderFrameBlockCheck(framing.bccMode);
    texts.postfix = FrameCharacters({framing.postfix.begin(), framing.postfix.end()});
    return texts;
}
