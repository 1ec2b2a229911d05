#include "tdxr5xreferencecodepage.h"

#include "langtext.h"
#include "qt/picturewidget.h"
#include "refreshdispatch.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgstring.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TDXR5xReferenceCodePage::TDXR5xReferenceCodePage(TGraphicConfigFormBase& form, const TDXR5xPages& pages)
    : TFormPage(form, "ReferenceCode", QStringLiteral("Reference code")), pages_(pages)
{
    ReferenceCodeGroupBox = Named<QGroupBox>(Sheet(), "ReferenceCodeGroupBox", {10, 6, 532, 333});
    QWidget* box = ReferenceCodeGroupBox;
    ReferenceCode1Label = Named<QLabel>(box, "ReferenceCode1Label", {10, 20, 200, 17});
    ReferenceCode2Label = Named<QLabel>(box, "ReferenceCode2Label", {10, 120, 200, 17});
    ReferenceCode1CompareLabel = Named<QLabel>(box, "ReferenceCode1CompareLabel", {300, 20, 200, 17});
    ReferenceCode2CompareLabel = Named<QLabel>(box, "ReferenceCode2CompareLabel", {300, 120, 200, 17});
    ReferenceCodeDecodeResultLanel = Named<QLabel>(box, "ReferenceCodeDecodeResultLanel", {10, 220, 200, 17});
    const auto code = [&](const char* typeName, const char* infoName, int top, const char* group) {
        auto* type = Named<TZEB_CfgCombo>(box, typeName);
        type->SetCmpLabelSize(100);
        type->SetCmpComponentSize(150);
        type->move(10, top);
        auto* info = Named<TZEB_CfgString>(box, infoName);
        info->SetCmpLabelSize(100);
        info->SetCmpComponentSize(150);
        info->move(10, top + 32);
        Bind(type, std::string("reference_code.info.") + group + ".type");
        Bind(info, std::string("reference_code.info.") + group + ".info");
        return std::pair(type, info);
    };
    std::tie(ReferenceCode1CodeType, ReferenceCode1CodeInfo) =
        code("ReferenceCode1CodeType", "ReferenceCode1CodeInfo", 40, "refcode1");
    std::tie(ReferenceCode2CodeType, ReferenceCode2CodeInfo) =
        code("ReferenceCode2CodeType", "ReferenceCode2CodeInfo", 140, "refcode2");
    ReferenceCode1CompareErrorPanel =
        AddMarker(box, "ReferenceCode1CompareErrorPanel", "ReferenceCode1CompareErrorImage", ReferenceCodeGroupBox);
    ReferenceCode1CompareErrorPanel.panel->setGeometry(300, 40, 180, 28);
    ReferenceCode2CompareErrorPanel =
        AddMarker(box, "ReferenceCode2CompareErrorPanel", "ReferenceCode2CompareErrorImage", ReferenceCodeGroupBox);
    ReferenceCode2CompareErrorPanel.panel->setGeometry(300, 140, 180, 28);
    ReferenceCode1Compare =
        Named<QComboBox>(ReferenceCode1CompareErrorPanel.panel, "ReferenceCode1Compare", {20, 3, 155, 22});
    ReferenceCode2Compare =
        Named<QComboBox>(ReferenceCode2CompareErrorPanel.panel, "ReferenceCode2Compare", {20, 3, 155, 22});
    ReferenceCodePropertyErrorPanel =
        AddMarker(box, "ReferenceCodePropertyErrorPanel", "ReferenceCodePropertyErrorImage", ReferenceCodeGroupBox);
    ReferenceCodePropertyErrorPanel.panel->setGeometry(405, 300, 117, 23);
    ReferenceCodeProperty =
        Named<QPushButton>(ReferenceCodePropertyErrorPanel.panel, "ReferenceCodeProperty", {16, 1, 100, 21});
    ReferenceCodeSwitch1 = NamedPicture(box, "ReferenceCodeSwitch1", {490, 40, 24, 24});
    ReferenceCodeSwitch2 = NamedPicture(box, "ReferenceCodeSwitch2", {490, 140, 24, 24});

    Caption(Sheet(), "CONFIGURATION", "reference_code");
    Caption(ReferenceCode1Label, "CONFIGURATION", "reference_code.code1");
    Caption(ReferenceCode2Label, "CONFIGURATION", "reference_code.code2");
    Caption(ReferenceCode1CompareLabel, "CONFIGURATION", "reference_code.code1.compare_mode");
    Caption(ReferenceCode2CompareLabel, "CONFIGURATION", "reference_code.code2.compare_mode");
    Caption(ReferenceCodeDecodeResultLanel, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_ref_code_dec_result");
    Caption(ReferenceCodeProperty, "BUTTONS", "properties");
    for (plat::PictureWidget* image : {ReferenceCodeSwitch1, ReferenceCodeSwitch2})
        Caption(image, "CONFIGURATION", "switch.switch0", TCaption::Kind::Hint, "|");
}

void TDXR5xReferenceCodePage::InitLanguage()
{
    TFormPage::InitLanguage();
    if (!LangTextsExist())
        return;
    for (QComboBox* compare : {ReferenceCode1Compare, ReferenceCode2Compare}) {
        compare->clear();
        for (const char* key : {"gr_cfg_page_ref_code_cmp_mode_none", "gr_cfg_page_ref_code_cmp_mode_equal",
                                "gr_cfg_page_ref_code_cmp_mode_not_equal"})
            compare->addItem(LangText("GR_CFG_MAIN_WINDOW", key));
    }
}

void TDXR5xReferenceCodePage::DisplayPageReferenceCodeExecute()
{
    DisplayFrame("reference_code", BoundControls(), nullptr);
}

void TDXR5xReferenceCodePage::SetRefCodeInfoLegthExecute(TZEB_CfgBase*) {}

void TDXR5xReferenceCodePage::RefreshSection(const std::string& path, bool&)
{
    if (PathContains(path, "REFERENCE_CODE.INFO.REFCODE1.INFO"))
        SetRefCodeInfoLegthExecute(ReferenceCode1CodeInfo);
    if (PathContains(path, "REFERENCE_CODE.INFO.REFCODE2.INFO"))
        SetRefCodeInfoLegthExecute(ReferenceCode2CodeInfo);
    DisplayPageReferenceCodeExecute();
}
