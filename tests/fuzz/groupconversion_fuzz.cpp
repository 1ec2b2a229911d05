// The group-text conversions over arbitrary descriptions and device texts: the first line names
// the group, the second is its capture (the block from its "a" and "bs", else 0x40 and 0x40), the
// rest is the value text. Reading ends, keeps to the image and only ever eats the front of the
// value text; every element's byte text is whole bytes of hexadecimal digits.

#include "cfgdxr19conversion.h"
#include "cfgdxr19description.h"
#include "fuzztargets.h"
#include "vlcfgconfigdata.h"

#include <memory>
#include <string>

namespace {

class FuzzImage : public VlCfgConfigData {
public:
    FuzzImage() : VlCfgConfigData(2048, 0) { SetValid(); }
    bool HasData() const override { return GetData() != nullptr; }
};

bool IsHexBytes(const std::string& hex)
{
    if (hex.size() % 2 != 0)
        return false;
    for (char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

int dctfuzz::GroupConversion(const uint8_t* data, size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t first = input.find('\n');
    size_t second = first == std::string::npos ? std::string::npos : input.find('\n', first + 1);
    std::string group = input.substr(0, first);
    std::string capture = first == std::string::npos ? std::string() : input.substr(first + 1, second - first - 1);
    std::string valueText = second == std::string::npos ? std::string() : input.substr(second + 1);

    size_t elements = capture.find("#ATR#");
    std::string head = capture.substr(0, elements);
    std::string list = elements == std::string::npos ? std::string() : capture.substr(elements);
    int64_t start = GetDescriptionAttribute(head, "a=");
    int64_t length = GetDescriptionAttribute(head, "bs=");
    if (start < 0 || length < 0) {
        start = 0x40;
        length = 0x40;
    }

    auto image = std::make_unique<FuzzImage>();
    DCT_FUZZ_CHECK(CfgDXR19Conversion::TextToGroupImage(*image, list, valueText, start, start + length, group));
    DCT_FUZZ_CHECK(image->GetSize() == 2048 && image->IsValid());

    std::string walk = list;
    std::string elementText;
    bool last = false;
    while (CfgDXR19Conversion::NextElement(walk, false, elementText, last)) {
        std::string text = valueText;
        std::string hex =
            CfgDXR19Conversion::ElementTextToHex(*image, group, CfgDXR19Conversion::ElementName(elementText), text,
                                                 CfgDXR19ElementAttributes::FromText(elementText));
        DCT_FUZZ_CHECK(IsHexBytes(hex));
        DCT_FUZZ_CHECK(text.size() <= valueText.size() &&
                       valueText.compare(valueText.size() - text.size(), text.size(), text) == 0);
    }

    std::string written = CfgDXR19Conversion::GroupImageToText(*image, group, start, start + length, list);
    if (!written.empty())
        CfgDXR19Conversion::TextToGroupImage(*image, list, written, start, start + length, group);
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::GroupConversion)
#endif
