// The layout grammar over arbitrary payload bytes: a complete tree or an empty layout.

#include "fuzztargets.h"
#include "vlcfgconfiglayout.h"

#include <sstream>
#include <string>

namespace {

// Recursively checks that each parameter points back to the list's owner (null at the root) and
// that its addition is valid for its type.
void CheckTree(const VlCfgConfigLayout::ParamList& list, const VlCfgConfigLayout::Parameter* parent)
{
    for (const VlCfgConfigLayout::Parameter* p : list) {
        DCT_FUZZ_CHECK(p->GetParent() == parent);
        DCT_FUZZ_CHECK(VlCfgConfigLayout::Parameter::IsAdditionValid(p->GetType(), p->GetAddition()));
        CheckTree(p->GetParamList(), p);
    }
}

} // namespace

int dctfuzz::Layout(const uint8_t* data, size_t size)
{
    std::istringstream payload(std::string(reinterpret_cast<const char*>(data), size));
    // The tree starts from an empty stream, so LoadPayload is its only source of parameters.
    std::istringstream empty("");
    VlCfgConfigLayout tree(empty);
    try {
        tree.LoadPayload(payload);
    } catch (const VlCfgConfigLayout::EX_NoConfigLayoutCreated&) {
        // A refused payload must leave no root parameters behind.
        DCT_FUZZ_CHECK(tree.GetRootParameters().empty());
        return 0;
    }
    CheckTree(tree.GetRootParameters(), nullptr);
    for (const VlCfgConfigLayout::Parameter* root : tree.GetRootParameters()) {
        // Only roots without a dot in their name are looked up by full name; dotted names are
        // skipped.
        if (root->GetName().find('.') == std::string::npos)
            DCT_FUZZ_CHECK(tree.FindParameter(root->GetFullName()) != nullptr);
    }
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::Layout)
#endif
