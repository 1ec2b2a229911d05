/*
 * Maps each of the four positioning type codes to what its form differs in. Each model starts from
 * the struct's defaults and sets only what differs; an unknown code yields no model.
 */
#include "kmvformmodel.h"

namespace {

// Blue 0xEE, green 0xE0, red 0x95.
constexpr std::uint32_t FieldbusColour = 15655061;

} // namespace

std::optional<TKMVFormModel> KMVFormModel(std::uint16_t typeCode)
{
    TKMVFormModel m;
    m.typeCode = typeCode;
    // Only 0x441 and 0x1202 set a fieldbus label, so Fieldbus() is true for them alone. Only
    // 0x1202 starts on the Switch1 page.
    switch (typeCode) {
    case 0x471:
        m.objectName = QStringLiteral("GraphicConfigKMV47Form");
        m.titleKey = "gr_cfg_window_kmv_47_name";
        m.output = true;
        return m;
    case 0x441:
        // The KMV 44 has no title of its own.
        m.objectName = QStringLiteral("GraphicConfigKMV44Form");
        m.titleKey = "gr_cfg_window_kmv_47_name";
        m.fieldbusLabelName = "KMV44ProfibusParameterColor";
        m.fieldbusColour = FieldbusColour;
        return m;
    case 0x1201:
        m.objectName = QStringLiteral("GraphicConfigTQ20SSIForm");
        m.titleKey = "gr_cfg_window_tq_20_ssi_name";
        m.output = true;
        m.statusImages = true;
        return m;
    case 0x1202:
        m.objectName = QStringLiteral("GraphicConfigTQ20PBForm");
        m.titleKey = "gr_cfg_window_tq_20_pb_name";
        m.statusImages = true;
        m.fieldbusLabelName = "TQ20ProfibusParameterColor";
        m.fieldbusColour = FieldbusColour;
        m.firstPage = TKMVFormModel::FirstPage::Switch1;
        return m;
    default:
        return std::nullopt;
    }
}
