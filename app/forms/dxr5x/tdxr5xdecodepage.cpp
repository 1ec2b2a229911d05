#include "tdxr5xdecodepage.h"

#include "dialogopener.h"
#include "refreshdispatch.h"
#include "tdxr5xoutputpage.h"
#include "tgraphicconfigdxr60codepropertyform.h"
#include "tgraphicconfigdxr60codexpropertyform.h"
#include "tgraphicconfigformbase.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int ElementNumberLength = 8;

QString Numbered(const char* before, int n, const char* after)
{
    return QString::fromLatin1(before) + QString::number(n) + QString::fromLatin1(after);
}

std::string SlotPath(int n, const char* member)
{
    return "decode.code" + std::to_string(n) + member;
}

} // namespace

TDXR5xDecodePage::TDXR5xDecodePage(TGraphicConfigFormBase& form, const TDXR5xPages& pages)
    : TFormPage(form, "Decode", QStringLiteral("Decode")), pages_(pages)
{
    DigitReferenceGroupBox = Named<QGroupBox>(Sheet(), "DigitReferenceGroupBox", {10, 6, 532, 333});
    DecodeCodeTypeLabel = Named<QLabel>(DigitReferenceGroupBox, "DecodeCodeTypeLabel", {90, 18, 180, 17});
    ElementNumberLabel = Named<QLabel>(DigitReferenceGroupBox, "ElementNumberLabel", {280, 18, 150, 17});
    for (int n = 1; n <= SlotCount; ++n) {
        const int i = n - 1;
        const int y = 38 + i * 31;
        SlotLabel[i] = Named<QLabel>(DigitReferenceGroupBox, Numbered("DecodeCode", n, "Label"));
        SlotLabel[i]->setGeometry(10, y + 6, 75, 17);
        SlotType[i] = Named<TZEB_CfgCombo>(DigitReferenceGroupBox, Numbered("DecodeCode", n, "Type"));
        SlotType[i]->SetCmpLabelSize(0);
        SlotType[i]->SetCmpComponentSize(160);
        SlotType[i]->move(85, y);
        SlotElementNumberMarker[i] = AddMarker(DigitReferenceGroupBox, Numbered("Code", n, "ElementNumberPanel"),
                                               Numbered("Code", n, "ElementNumberErrorImage"), DigitReferenceGroupBox);
        SlotElementNumberMarker[i].panel->setGeometry(275, y, 100, 28);
        SlotElementNumber[i] = Named<QLineEdit>(SlotElementNumberMarker[i].panel, Numbered("Code", n, "ElementNumber"));
        SlotElementNumber[i]->setMaxLength(ElementNumberLength);
        SlotElementNumber[i]->setGeometry(20, 3, 77, 22);
        SlotElementNumberDefine[i] =
            Named<QPushButton>(DigitReferenceGroupBox, Numbered("Code", n, "ElementNumberDefine"));
        SlotElementNumberDefine[i]->setGeometry(380, y + 3, 60, 22);
        SlotPropertiesMarker[i] = AddMarker(DigitReferenceGroupBox, Numbered("Code", n, "PropertiesPanel"),
                                            Numbered("Code", n, "PropertiesErrorImage"), DigitReferenceGroupBox);
        SlotPropertiesMarker[i].panel->setGeometry(445, y, 82, 28);
        SlotProperties[i] = Named<QPushButton>(SlotPropertiesMarker[i].panel, Numbered("Code", n, "Properties"));
        SlotProperties[i]->setGeometry(20, 3, 60, 22);
        connect(SlotProperties[i], &QPushButton::clicked, this,
                [this, i] { DisplayCodeSecificPropertyExecute(SlotProperties[i]); });
    }
    DecNumberOfBarcodes = Named<TZEB_CfgNumeric>(DigitReferenceGroupBox, "DecNumberOfBarcodes");
    DecNumberOfBarcodes->move(10, 295);
    CodePropertiesPanel =
        AddMarker(DigitReferenceGroupBox, "CodePropertiesPanel", "CodePropertiesErrorImage", DigitReferenceGroupBox);
    CodePropertiesPanel.panel->setGeometry(405, 293, 122, 28);
    CodeProperties = Named<QPushButton>(CodePropertiesPanel.panel, "CodeProperties");
    CodeProperties->setGeometry(20, 3, 100, 22);
    connect(CodeProperties, &QPushButton::clicked, this, [this] { DisplayCodeGeneralPropertyExecute(CodeProperties); });

    Caption(Sheet(), "CONFIGURATION", "decode");
    Caption(DigitReferenceGroupBox, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_decode_code");
    for (int n = 1; n <= SlotCount; ++n)
        Caption(SlotLabel[n - 1], "CONFIGURATION", SlotPath(n, ""));
    Caption(DecodeCodeTypeLabel, "CONFIGURATION", "decode.code1.type");
    Caption(ElementNumberLabel, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_decode_elem_number");
    for (QPushButton* button : SlotProperties)
        Caption(button, "BUTTONS", "properties");
    Caption(CodeProperties, "BUTTONS", "properties");
    for (QPushButton* button : SlotElementNumberDefine)
        Caption(button, "BUTTONS", "define");

    for (int n = 1; n <= SlotCount; ++n) {
        TZEB_CfgCombo* combo = SlotType[n - 1];
        combo->OnComponentChange = [this](TZEB_CfgBase* sender) { DecodeCode1TypeComponentChange(sender); };
        Bind(combo, SlotPath(n, ".type"), false);
    }
    Bind(DecNumberOfBarcodes, "decode.property.labels_to_decode");
}

void TDXR5xDecodePage::InitComponent()
{
    SetTabImageIndex(Sheet(), -1);
    BindControls(bindings_);
    for (QLineEdit* edit : SlotElementNumber)
        edit->setText(QString());
    ResetMarkers();
}

void TDXR5xDecodePage::DisplayDecodeParameterExecute()
{
    DisplayFrame(nullptr, {}, [this] {
        for (int n = 1; n <= SlotCount; ++n)
            DisplayCodeParameterExecute(n);
        DisplayCodePropertyStateExecute();
        DecNumberOfBarcodes->reInitFromCongigManager();
    });
}

void TDXR5xDecodePage::DisplayCodeParameterExecute(int slot)
{
    if (slot >= 1 && slot <= SlotCount)
        SlotType[slot - 1]->reInitFromCongigManager();
}

void TDXR5xDecodePage::DisplayCodePropertyStateExecute() {}

void TDXR5xDecodePage::DisplayCodeSecificPropertyExecute(QObject* sender)
{
    const auto slot = std::find(SlotProperties.begin(), SlotProperties.end(), sender);
    const int type = slot == SlotProperties.end() ? 0 : SlotType[slot - SlotProperties.begin()]->CmpValueActual();
    OpenPropertyDialog<TGraphicConfigDXR60CodeXPropertyForm>(
        Sheet()->window(),
        [type](TGraphicConfigDXR60CodeXPropertyForm& dialog) { dialog.CodeType = static_cast<std::int8_t>(type); });
}

void TDXR5xDecodePage::DisplayCodeGeneralPropertyExecute(QObject*)
{
    OpenPropertyDialog<TGraphicConfigDXR60CodePropertyForm>(Sheet()->window());
}

void TDXR5xDecodePage::DecodeCode1TypeComponentChange(TZEB_CfgBase* sender)
{
    Form().ComponentChangeActualValueExecute(sender);
}

void TDXR5xDecodePage::RefreshSection(const std::string& path, bool& handled)
{
    for (int n = 1; n <= SlotCount; ++n) {
        if (PathContains(path, ("DECODE.CODE" + std::to_string(n)).c_str())) {
            DisplayCodeParameterExecute(n);
            handled = true;
        }
    }
    if (PathContains(path, "DECODE.PROPERTY")) {
        if (PathContains(path, "DECODE.PROPERTY.LABELS_TO_DECODE")) {
            DecNumberOfBarcodes->reInitFromCongigManager();
            pages_.output->DisplayOutputFormatterMonitorExecute();
        }
        handled = true;
    }
    if (!handled)
        DisplayDecodeParameterExecute();
    DisplayCodePropertyStateExecute();
}
