/*
 * Builds two reference-code group boxes and binds their controls to oem_reference_code.code_1 and
 * code_2. On display, the activation switch of each code sets its box's height and enables or
 * disables its type, info and filter controls. The second box is then moved to sit below the first
 * at whatever height that one now has.
 */
#include "tdxr19referencecodepage.h"

#include "dxr19pagelayouts.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgstring.h"

#include <QGroupBox>

TDXR19ReferenceCodePage::TDXR19ReferenceCodePage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "ReferenceCode", QStringLiteral("Reference code"))
{
    // n runs from 1 to 2 for both the widget names and the parameter paths, while Codes is indexed
    // from 0. The boxes start 164 pixels apart, at y 6 and y 170.
    for (int n = 1; n <= 2; ++n) {
        Code& code = Codes[size_t(n - 1)];
        const std::string name = "ReferenceCode" + std::to_string(n);
        const auto named = [&name](const char* part) { return name + part; };
        code.box =
            Named<QGroupBox>(Sheet(), QString::fromStdString(named("GroupBox")), {10, 6 + (n - 1) * 164, 532, 155});
        code.enabled = Placed<TZEB_CfgBit>(code.box, named("Enabled").c_str(), 8, 20, 300, 0);
        code.type = Placed<TZEB_CfgCombo>(code.box, named("Type").c_str(), 8, 52, 160, 220);
        code.info = Placed<TZEB_CfgString>(code.box, named("Info").c_str(), 8, 86, 160, 330);
        code.filter = Placed<TZEB_CfgBit>(code.box, named("Filter").c_str(), 8, 120, 300, 0);
        const std::string path = "oem_reference_code.code_" + std::to_string(n);
        Caption(code.box, "CONFIGURATION", path);
        Bind(code.enabled, path + ".activation");
        Bind(code.type, path + ".code_type");
        Bind(code.info, path + ".info");
        Bind(code.filter, path + ".filter");
    }
    Caption(Sheet(), "CONFIGURATION", "oem_reference_code");
}

void TDXR19ReferenceCodePage::DisplayPageReferenceCodeExecute()
{
    DisplayFrame("oem_reference_code", BoundControls(), [this] {
        for (const Code& code : Codes) {
            const bool on = code.enabled->CmpValueActual();
            // A code that is off shrinks to 50 pixels, so only its switch row at y 20 stays inside
            // the box; its other controls are disabled as well.
            code.box->resize(code.box->width(), on ? EnabledHeight : DisabledHeight);
            for (TZEB_CfgBase* control : std::initializer_list<TZEB_CfgBase*>{code.type, code.info, code.filter})
                control->setEnabled(on);
        }
        QGroupBox* second = Codes[1].box;
        // Because the position follows the first box's current height, switching code 1 off pulls
        // code 2 up. Example: the first box at y 6 with height 50 puts the second at y 56 plus
        // DXR19BoxGap.
        second->move(second->x(), Codes[0].box->y() + Codes[0].box->height() + DXR19BoxGap);
    });
}
