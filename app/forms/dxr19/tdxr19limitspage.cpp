/*
 * Builds the Limits page with two identical group boxes, one per reference limit. Each box has a
 * function combo, a value field and an active-on-no-read check box, bound under
 * "oem_switch.reference.ref_1" or "ref_2". A link button below them opens the Switch page. The
 * display hands every bound control to DisplayFrame under "oem_switch.reference", with no extra
 * step.
 */
#include "tdxr19limitspage.h"

#include "tdxr19switchpage.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QPushButton>

TDXR19LimitsPage::TDXR19LimitsPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "Limits", QStringLiteral("Limits"))
{
    // n runs from 1 to 2 and indexes Limits at n - 1. The boxes go at tops 6 and 134, each 119
    // high, leaving a 9 pixel gap.
    for (int n = 1; n <= 2; ++n) {
        Limit& limit = Limits[size_t(n - 1)];
        const std::string name = "Limit" + std::to_string(n);
        // This builds control names from the box prefix, for example "Limit2Value".
        const auto named = [&name](const char* part) { return name + part; };
        limit.box =
            Named<QGroupBox>(Sheet(), QString::fromStdString(named("GroupBox")), {10, 6 + (n - 1) * 128, 532, 119});
        limit.function = Placed<TZEB_CfgCombo>(limit.box, named("Function").c_str(), 8, 18, 180, 250);
        limit.value = Placed<TZEB_CfgNumeric>(limit.box, named("Value").c_str(), 8, 50, 180, 100);
        limit.activeOnNoRead = Placed<TZEB_CfgBit>(limit.box, named("ActiveOnNoRead").c_str(), 8, 84, 300, 0);
        // For n = 2 the path is "oem_switch.reference.ref_2", and the three controls bind to its
        // ".function", ".limit" and ".act_on_no_read".
        const std::string path = "oem_switch.reference.ref_" + std::to_string(n);
        Caption(limit.box, "CONFIGURATION", path);
        Bind(limit.function, path + ".function");
        Bind(limit.value, path + ".limit");
        Bind(limit.activeOnNoRead, path + ".act_on_no_read");
    }
    // Top 270 puts the button below the second box's bottom at 134 + 119 = 253.
    LimitsLinkToSwitchButton = LinkButton(Sheet(), "LimitsLinkToSwitchButton", {392, 270, 150, 27});
    OnClick(LimitsLinkToSwitchButton, [this] { ShowPage(pages_.switchPage); });
    Caption(Sheet(), "CONFIGURATION", "oem_switch.reference");
    Caption(LimitsLinkToSwitchButton, "CONFIGURATION", "oem_switch");
}

void TDXR19LimitsPage::DisplayPageLimitsExecute()
{
    DisplayFrame("oem_switch.reference", BoundControls(), nullptr);
}
