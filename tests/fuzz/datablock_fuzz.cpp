// The configuration data block reader over arbitrary text: a valid image no larger than the
// model's that writes back to a block reading the same, or a refusal.

#include "fuzztargets.h"
#include "vlcfgconfigdata.h"

#include <sstream>
#include <string>

namespace {

class FuzzImage : public VlCfgConfigData {
public:
    FuzzImage() : VlCfgConfigData(30, 0) {}
    uint16_t GetSystemId() const override { return 0x40; }
    bool HasData() const override { return GetData() != nullptr; }
};

} // namespace

int dctfuzz::DataBlock(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    FuzzImage image;
    try {
        image.Read(in);
    } catch (const EX_Base&) {
        DCT_FUZZ_CHECK(!image.IsValid() || image.GetSize() == 30);
        return 0;
    }
    DCT_FUZZ_CHECK(image.IsValid() && image.GetSize() <= 30);
    std::ostringstream block;
    image.Write(block);
    FuzzImage back;
    std::istringstream again(block.str());
    back.Read(again);
    std::ostringstream second;
    back.Write(second);
    DCT_FUZZ_CHECK(block.str() == second.str());
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::DataBlock)
#endif
