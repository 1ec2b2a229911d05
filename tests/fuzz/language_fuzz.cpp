// The language file grammar over arbitrary payload bytes: it either fills panels or refuses.

#include "fuzztargets.h"
#include "langreader.h"

#include <sstream>
#include <string>

int dctfuzz::Language(const uint8_t* data, size_t size)
{
    std::istringstream payload(std::string(reinterpret_cast<const char*>(data), size));
    // Filled by ParsePayload, keyed by panel name.
    std::map<std::string, std::unique_ptr<LangContainer>> panels;
    try {
        LangReader::ParsePayload(payload, panels);
        for (const auto& [name, panel] : panels) {
            // Each key must hold a panel of that same name, and each item's element list must
            // match its declared count. After a refusal the map is not checked.
            DCT_FUZZ_CHECK(panel && panel->GetName() == name);
            for (const auto& [id, item] : panel->GetItems())
                DCT_FUZZ_CHECK(item->GetElements().size() == item->GetElementCount());
        }
    } catch (const EX_Base&) {}
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::Language)
#endif
