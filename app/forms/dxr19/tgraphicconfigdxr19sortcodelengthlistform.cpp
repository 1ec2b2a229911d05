/*
 * Lays out ten numeric code lengths in one group, bound to length1 to length10 under
 * oem_output.property.sort.code_length_list.
 */
#include "tgraphicconfigdxr19sortcodelengthlistform.h"

#include "tzeb_cfgnumeric.h"

#include <QGroupBox>

TGraphicConfigDXR19SortCodeLengthListForm::TGraphicConfigDXR19SortCodeLengthListForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19SortCodeLengthListForm", QStringLiteral("Code list length"),
                           QSize(355, 383))
{
    CodeListLengthGroupBox = Group(this, "CodeListLengthGroupBox", {10, 7, 337, 330});
    // Control n goes into slot n - 1 at y 20 + 30 (n - 1), so Length10 lands at y 290 inside the
    // 330-high group.
    for (int n = 1; n <= LengthCount; ++n) {
        const std::string name = "Length" + std::to_string(n);
        Length[size_t(n - 1)] = Bound<TZEB_CfgNumeric>(
            CodeListLengthGroupBox, name.c_str(),
            "oem_output.property.sort.code_length_list.length" + std::to_string(n), 8, 20 + 30 * (n - 1), 200, 100);
    }
    Caption(this, "CONFIGURATION", "oem_output.property.sort.code_length_list");
}
