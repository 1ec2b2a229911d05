/*
 * Builds, for a DXR 19 code type and the stored 2/5 interleaved length mode, the caption key, the
 * general group's check digit and decoder paths, and the further groups in order with their
 * control paths and heights. Every path comes from Property, and small helpers build the recurring
 * equal scans, mode and 2/5 rows. DXR19CodeProperties switches on the code type and returns none
 * outside 1 to 8. DXR19GeneralGroupLayout turns which of the two general controls are present into
 * the group's height and the tops of its controls.
 */
#include "dxr19codeproperties.h"

namespace {

using Group = TDXR19CodeGroup;

constexpr int OneRowHeight = 42;
constexpr int Code2_5Height = 70;
constexpr int FixBCC2_5Height = 160;
constexpr int FixBCCEan128Height = 188;
constexpr int FixEqualScansHeight = 160;
constexpr int Code39Height = 100;
constexpr int CodabarHeight = 90;

// "OEM_DECODE.C2_5.PROPERTY." and so on.
std::string Property(const char* symbology, const char* member)
{
    // Property("C39", "BCC_MODE") gives "OEM_DECODE.C39.PROPERTY.BCC_MODE"; the symbology and
    // member are joined as given, with no case change.
    return std::string("OEM_DECODE.") + symbology + ".PROPERTY." + member;
}

// One-row group whose single control binds the symbology's NO_MULTI_READ member; the empty caption
// key means the group shows no caption.
TDXR19CodeGroupRow EqualScans(const char* symbology)
{
    return {Group::EqualScans, {Property(symbology, "NO_MULTI_READ")}, OneRowHeight, {}};
}

// One-row group for whichever mode member the symbology has, such as BCC_MODE, ADD_ON_MODE or
// RES_OUTPUT_MODE.
TDXR19CodeGroupRow Mode(const char* symbology, const char* member)
{
    return {Group::Mode, {Property(symbology, member)}, OneRowHeight, {}};
}

TDXR19CodeGroupRow Code2_5()
{
    // Two controls, so the group is taller than a one-row group.
    return {Group::Code2_5, {Property("C2_5", "ZERO_OUTPUT"), Property("C2_5", "INTER_CHAR_GAP")}, Code2_5Height, {}};
}

// Five lengths below member of 2/5 interleaved.
std::vector<std::string> FixLengths(const char* member)
{
    // FixLengths("BCC_FIX_LENGTH") gives "OEM_DECODE.C2_5.PROPERTY.BCC_FIX_LENGTH.LENGTH1" through
    // "...LENGTH5", one path per fixed-length control.
    std::vector<std::string> paths;
    for (int n = 1; n <= 5; ++n)
        paths.push_back(Property("C2_5", member) + ".LENGTH" + std::to_string(n));
    return paths;
}

// 2/5 interleaved: fixed lengths (0) have their check digits and equal scans per length, the
// interval and free lengths (1, 2) one of each; any other mode only the general properties.
std::vector<TDXR19CodeGroupRow> Code2_5Groups(int lengthMode)
{
    // Fixed lengths replace the single equal scans and mode rows with per-length groups. These
    // carry lower-case caption keys, while the other groups show no caption.
    if (lengthMode == 0)
        return {
            Code2_5(),
            {Group::FixBCC, FixLengths("BCC_FIX_LENGTH"), FixBCC2_5Height, "oem_decode.c2_5.property.bcc_fix_length"},
            {Group::FixEqualScans, FixLengths("MULTI_READ_FIX_LENGTH"), FixEqualScansHeight,
             "oem_decode.c2_5.property.multi_read_fix_length"}};
    if (lengthMode == 1 || lengthMode == 2)
        return {EqualScans("C2_5"), Mode("C2_5", "BCC_MODE"), Code2_5()};
    // An empty list leaves the dialog with the general group only.
    return {};
}

} // namespace

std::optional<TDXR19CodeProperties> DXR19CodeProperties(int codeType, int lengthMode)
{
    switch (codeType) {
    case 1:
        // 2/5 interleaved has a check digit path but no decoder path, so its general group shows
        // the check digit alone.
        return TDXR19CodeProperties{"OEM_DECODE.C2_5", Property("C2_5", "CKS_TRANS"), {}, Code2_5Groups(lengthMode)};
    case 2:
        return TDXR19CodeProperties{
            "OEM_DECODE.C39",
            Property("C39", "CKS_TRANS"),
            {},
            {EqualScans("C39"),
             Mode("C39", "BCC_MODE"),
             {Group::Code39,
              {Property("C39", "OUTPUT_START_STOP"), Property("C39", "CHAR_MODE"), Property("C39", "RES_OUTPUT_MODE")},
              Code39Height,
              {}}}};
    case 3:
        return TDXR19CodeProperties{"OEM_DECODE.EAN",
                                    Property("EAN", "CKS_TRANS"),
                                    Property("EAN", "DEC_ALG"),
                                    {EqualScans("EAN"), Mode("EAN", "ADD_ON_MODE")}};
    // EAN 128 reuses the FixBCC group kind for its six FNC1 members, with its own height and no
    // caption; it has no check digit path.
    case 4: {
        std::vector<std::string> fnc1;
        for (const char* member :
             {"FC1_START_1", "FC1_START_2", "FC1_START_3", "FC1_INTERN_1", "FC1_INTERN_2", "FC1_INTERN_3"})
            fnc1.push_back(Property("EAN_128", member));
        return TDXR19CodeProperties{
            "OEM_DECODE.EAN_128",
            {},
            Property("EAN_128", "DEC_ALG"),
            {EqualScans("EAN_128"), Mode("EAN_128", "RES_OUTPUT_MODE"), {Group::FixBCC, fnc1, FixBCCEan128Height, {}}}};
    }
    case 5:
    case 6: {
        // Code 128 and Code 93 differ only in the symbology name, which also forms the caption
        // key.
        const char* symbology = codeType == 5 ? "C_128" : "C93";
        return TDXR19CodeProperties{std::string("OEM_DECODE.") + symbology,
                                    {},
                                    Property(symbology, "DEC_ALG"),
                                    {EqualScans(symbology), Mode(symbology, "RES_OUTPUT_MODE")}};
    }
    case 7:
        return TDXR19CodeProperties{"OEM_DECODE.UPC",
                                    Property("UPC", "CKS_TRANS"),
                                    Property("UPC", "DEC_ALG"),
                                    {EqualScans("UPC"), Mode("UPC", "ADD_ON_MODE")}};
    case 8:
        return TDXR19CodeProperties{"OEM_DECODE.CODABAR",
                                    Property("CODABAR", "CKS_TRANS"),
                                    {},
                                    {EqualScans("CODABAR"),
                                     {Group::Codabar,
                                      {Property("CODABAR", "START_STOP_IDENT"), Property("CODABAR", "START_STOP_OUT"),
                                       Property("CODABAR", "BCC_MODE")},
                                      CodabarHeight,
                                      {}}}};
    default:
        return std::nullopt;
    }
}

// Both controls: height 85 with the check digit at 12 and the decoder at 35. Decoder only: height
// 60, check digit hidden (-1), decoder at 12. Any other case, including neither, gives one row
// with the check digit at 12 and the decoder hidden.
TDXR19GeneralGroupLayout DXR19GeneralGroupLayout(bool checkDigit, bool decoder)
{
    if (checkDigit && decoder)
        return {85, 12, 35};
    if (decoder)
        return {60, -1, 12};
    return {OneRowHeight, 12, -1};
}
