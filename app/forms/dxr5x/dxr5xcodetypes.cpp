/*
 * A fixed table maps each code type that has properties to its caption key, its check digit
 * transmission and verification parameter paths, and an optional further switch. Lookups scan the
 * table for the type number, and the path list is built from the row that is found.
 */
#include "dxr5xcodetypes.h"

#include <array>

namespace {

using Switch = TCodeTypeProperties::Switch;

// Types 3 to 5 have no row. A row has a further path exactly when its switch is not None;
// CodeTypePropertyPaths relies on that null path to leave out the third entry.
constexpr std::array<TCodeTypeProperties, 9> Rows{{
    {1, "decode.code1.type.code2_5", "decode.property.check_summ_transmition.2_5_interleaved",
     "decode.property.check_summ_verification.2_5_interleaved", Switch::None, nullptr},
    {2, "decode.code1.type.code_39", "decode.property.check_summ_transmition.code_39",
     "decode.property.check_summ_verification.code_39", Switch::None, nullptr},
    {6, "decode.code1.type.code_upca_upce", "decode.property.check_summ_transmition.upc_e_a",
     "decode.property.check_summ_verification.upc_e_a", Switch::StartStop, "decode.property.upc_trans_e2a"},
    {7, "decode.code1.type.code_ean_8_13", "decode.property.check_summ_transmition.ean_8_13",
     "decode.property.check_summ_verification.ean_8_13", Switch::None, nullptr},
    {8, "decode.code1.type.code_128_ean_128", "decode.property.check_summ_transmition.code128_ean128",
     "decode.property.check_summ_verification.code128_ean128", Switch::StartStop,
     "decode.property.ean_128_output_symbol_identifier"},
    {9, "decode.code1.type.code_pharma", "decode.property.check_summ_transmition.pharmacode",
     "decode.property.check_summ_verification.pharmacode", Switch::Direction,
     "decode.property.pharmacode_label_direction"},
    {10, "decode.code1.type.code_ean_add", "decode.property.check_summ_transmition.ean_upc_add",
     "decode.property.check_summ_verification.ean_upc_add", Switch::None, nullptr},
    {11, "decode.code1.type.code_codabar", "decode.property.check_summ_transmition.codabar",
     "decode.property.check_summ_verification.codabar", Switch::StartStop, "decode.property.ss_codabar_transmission"},
    {12, "decode.code1.type.code_93", "decode.property.check_summ_transmition.code_93",
     "decode.property.check_summ_verification.code_93", Switch::None, nullptr},
}};

} // namespace

const TCodeTypeProperties* CodeTypeProperties(int type)
{
    // Returns the first row with that type. The pointer points into the static table and stays
    // valid for the whole run.
    for (const TCodeTypeProperties& row : Rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

std::vector<std::string> CodeTypePropertyPaths(int type)
{
    const TCodeTypeProperties* row = CodeTypeProperties(type);
    // A type without a row gives an empty list.
    if (!row)
        return {};
    // Verification comes before transmission here, the reverse of the field order. For type 6 the
    // list is its verification path, its transmission path and "decode.property.upc_trans_e2a";
    // for type 1 it is just the first two.
    std::vector<std::string> paths{row->verification, row->transmission};
    if (row->furtherPath)
        paths.emplace_back(row->furtherPath);
    return paths;
}
