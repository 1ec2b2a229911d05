/*
 * Produces the texts of a frame picture from an interface's framing settings, and also the address
 * text on its own.
 */
#include "dxr5xframepicture.h"

#include "framepicture.h"
#include "langtext.h"

std::string FrameAddressText(int addressFormat, int address)
{
    const std::string number = std::to_string(address);
    switch (addressFormat) {
    case 2:
        return "<" + number + ">";
    case 3:
        // Format 3 pads only 0 to 9: address 7 gives "<07>", 12 gives "<12>" and -3 gives "<-3>".
        return "<" + std::string(address >= 0 && address < 10 ? "0" : "") + number + ">";
    case 4:
        // The automatic format ignores the address number.
        return "<Auto>";
    case 5:
        return "<S" + number + ">";
    default:
        return {};
    }
}

TDXR5xFrameTexts ComposeFrameTexts(const TDXR5xFraming& framing, bool withAddress)
{
    TDXR5xFrameTexts texts;
    if (!LangTextsExist())
        return texts;
    // The prefix and postfix characters are copied into a range for FrameCharacters; the block
    // check depends on the BCC mode alone.
    texts.prefix = FrameCharacters({framing.prefix.begin(), framing.prefix.end()});
    if (withAddress)
        texts.address = FrameAddressText(framing.addressFormat, framing.address);
    texts.blockCheck = FrameBlockCheck(framing.bccMode);
    texts.postfix = FrameCharacters({framing.postfix.begin(), framing.postfix.end()});
    return texts;
}
