/*
 * Builds and drives the reference code page. The constructor lays out the group box, binds each
 * code's type and info controls to their "reference_code.info.refcodeN" parameters, and wires the
 * compare combos, switch pictures and properties button to the page's handlers. A refresh of a
 * changed path first commits the info length when a code's information changed, then redraws the
 * whole page: both comparisons are classified into a preset, the properties button is marked and
 * the logic picture is repainted. Choosing a preset writes its six comparison values, and the
 * refresh that follows redraws the combos from what was written. The switch pictures turn the
 * form's tabs to a switch page taken from pages_.
 */
#include "tdxr5xreferencecodepage.h"

#include "dialogopener.h"
#include "langtext.h"
#include "parameterstate.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "refreshdispatch.h"
#include "tdxr5xswitchpage.h"
#include "tgraphicconfigdxr60referencecodepropertyform.h"
#include "tgraphicconfigformbase.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgstring.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr const char* Section = "GR_CFG_MAIN_WINDOW";
// Item i of each compare combo is preset i, because InitLanguage adds the items in this order; the
// display selects by preset number and the change handler looks values up by item index.
constexpr std::array<const char*, RefCodePresetCount> PresetKeys{"gr_cfg_page_ref_code_cmp_mode_none",
                                                                 "gr_cfg_page_ref_code_cmp_mode_equal",
                                                                 "gr_cfg_page_ref_code_cmp_mode_not_equal"};
// The text a disabled combo shows when its comparison fits no preset.
constexpr const char* UserKey = "gr_cfg_page_ref_code_cmp_mode_user";
// The output mode parameter whose value decides which switch pictures and switch part the logic
// picture shows.
constexpr const char* OutputModePath = "reference_code.prororties.output_mode.switches";

using Parameter = VlCfgConfigLayout::Parameter;

// A text wider than the combo's edit shows its beginning.
void ShowTextStart(QComboBox* combo)
{
    // Only an editable combo has an edit; moving its cursor to 0 scrolls the edit back to the
    // text's start.
    if (QLineEdit* edit = combo->lineEdit())
        edit->setCursorPosition(0);
}

bool SourceExists()
{
    // The compare, preset and info-length handlers return early when this is false, so they touch
    // no parameter.
    return CfgValueSource::Current().Exists();
}

// The six comparison parameters of a reference code in writing order; null where the layout has none.
std::array<const Parameter*, 6> CompareParameters(int code)
{
    // Value-initialised, so a member the layout lacks stays null.
    std::array<const Parameter*, 6> parameters{};
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameters[i] = FindParameterByPath(RefCodeComparePath(code, RefCodeCompareMembers[i]));
    return parameters;
}

// The paths the properties button marks for: what only the dialog edits.
std::vector<std::string> PropertyStatePaths()
{
    // Three settings of the whole reference code, then six compare members for each of codes 1 and
    // 2: fifteen paths in all.
    std::vector<std::string> paths{"reference_code.prororties.teach_in",
                                   "reference_code.prororties.dont_care_character",
                                   "reference_code.prororties.output_mode"};
    for (int code = 1; code <= 2; ++code)
        for (const char* member :
             {"compare_length", "length_mode", "compare_type", "type_mode", "compare_info", "info_mode"})
            paths.push_back(RefCodeComparePath(code, member));
    return paths;
}

} // namespace

TDXR5xReferenceCodePage::TDXR5xReferenceCodePage(TGraphicConfigFormBase& form, const TDXR5xPages& pages,
                                                 QColor fieldbusColour, int switchOutputs)
    : TFormPage(form, "ReferenceCode", QStringLiteral("Reference code")), SwitchOutputs(switchOutputs), pages_(pages)
{
    ReferenceCodeGroupBox = Named<QGroupBox>(Sheet(), "ReferenceCodeGroupBox", {10, 6, 532, 299});
    QWidget* box = ReferenceCodeGroupBox;
    // The picture lies behind every other control of the group box.
    ReferenceCodeImage = NamedPicture(box, "ReferenceCodeImage", {2, 15, 528, 282});
    ReferenceCode1Label = Named<QLabel>(box, "ReferenceCode1Label", {12, 20, 200, 17});
    ReferenceCode2Label = Named<QLabel>(box, "ReferenceCode2Label", {12, 185, 199, 17});
    ReferenceCode1CompareLabel = Named<QLabel>(box, "ReferenceCode1CompareLabel", {244, 20, 118, 16});
    ReferenceCode2CompareLabel = Named<QLabel>(box, "ReferenceCode2CompareLabel", {244, 185, 118, 16});
    for (QLabel* label : {ReferenceCode1CompareLabel, ReferenceCode2CompareLabel})
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ReferenceCodeDecodeResultLanel = Named<QLabel>(box, "ReferenceCodeDecodeResultLanel", {20, 143, 150, 16});

    // Creates and binds one code's type and info; info sits 30 pixels below type, so code 1 at top
    // 50 puts info at 80 and code 2 at 216 puts it at 246.
    const auto code = [&](int n, int top) {
        const QString name = QStringLiteral("ReferenceCode%1Code").arg(n);
        auto* type = Named<TZEB_CfgCombo>(box, name + "Type");
        auto* info = Named<TZEB_CfgString>(box, name + "Info");
        // 191 x 27 as designed, the caption wider so that it reads in full.
        for (TZEB_CfgBase* control : std::initializer_list<TZEB_CfgBase*>{type, info}) {
            control->SetCmpLabelSize(68);
            control->SetCmpComponentSize(102);
            control->SetCmpComponentHeight(25);
        }
        type->move(20, top);
        info->move(20, top + 30);
        const std::string group = "reference_code.info.refcode" + std::to_string(n);
        Bind(type, group + ".type");
        Bind(info, group + ".info");
        return std::pair(type, info);
    };
    // std::tie unpacks the returned pair into the public members.
    std::tie(ReferenceCode1CodeType, ReferenceCode1CodeInfo) = code(1, 50);
    std::tie(ReferenceCode2CodeType, ReferenceCode2CodeInfo) = code(2, 216);

    // The combo is a child of the marker's panel, so the marker is created first; the combo sits
    // 16 pixels in, leaving room for the error image.
    const auto compare = [&](int n, int top, TStateMarker& marker) {
        marker = AddMarker(box, QStringLiteral("ReferenceCode%1CompareErrorPanel").arg(n),
                           QStringLiteral("ReferenceCode%1CompareErrorImage").arg(n), ReferenceCodeGroupBox);
        marker.panel->setGeometry(244, top, 122, 23);
        auto* combo = Named<QComboBox>(marker.panel, QStringLiteral("ReferenceCode%1Compare").arg(n), {16, 1, 105, 21});
        // The edit shows the user text; typing into it chooses nothing.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The default, invalid colour keeps the form's colour.
        if (fieldbusColour.isValid())
            SetControlColour(combo, fieldbusColour);
        // activated is emitted only on a user's choice, not on the setCurrentIndex of the display,
        // so redrawing a combo writes nothing back.
        connect(combo, &QComboBox::activated, this,
                [this, combo] { plat::RunGuarded([this, combo] { ChangeReferenceCodeParameterExecute(combo); }); });
        return combo;
    };
    // The compare tops, 66 and 232, are 166 apart, as are the code controls at 50 and 216.
    ReferenceCode1Compare = compare(1, 66, ReferenceCode1CompareErrorPanel);
    ReferenceCode2Compare = compare(2, 232, ReferenceCode2CompareErrorPanel);

    const auto switchPicture = [&](int n, int top) {
        plat::PictureWidget* picture =
            NamedPicture(box, QStringLiteral("ReferenceCodeSwitch%1").arg(n), {450, top, 70, 73});
        picture->setCursor(Qt::PointingHandCursor);
        connect(picture, &plat::PictureWidget::mouseUp, this,
                [this, picture, n](Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos) {
                    // Only a left-button release inside the picture counts, so a press dragged off
                    // the picture opens no page.
                    if (button != Qt::LeftButton || !picture->rect().contains(pos))
                        return;
                    plat::RunGuarded([this, n] { n == 1 ? ReferenceCodeSwitch1Click() : ReferenceCodeSwitch2Click(); });
                });
        return picture;
    };
    ReferenceCodeSwitch1 = switchPicture(1, 38);
    ReferenceCodeSwitch2 = switchPicture(2, 204);

    // This marker lies on the sheet below the group box, not inside it.
    ReferenceCodePropertyErrorPanel =
        AddMarker(Sheet(), "ReferenceCodePropertyErrorPanel", "ReferenceCodePropertyErrorImage", ReferenceCodeGroupBox);
    ReferenceCodePropertyErrorPanel.panel->setGeometry(415, 317, 117, 23);
    ReferenceCodeProperty =
        Named<QPushButton>(ReferenceCodePropertyErrorPanel.panel, "ReferenceCodeProperty", {16, 1, 100, 21});
    connect(ReferenceCodeProperty, &QPushButton::clicked, this, [this] { DisplayReferenceCodePropertyPageExecute(); });

    Caption(Sheet(), "CONFIGURATION", "reference_code");
    Caption(ReferenceCode1Label, "CONFIGURATION", "reference_code.code1");
    Caption(ReferenceCode2Label, "CONFIGURATION", "reference_code.code2");
    Caption(ReferenceCode1CompareLabel, "CONFIGURATION", "reference_code.code1.compare_mode");
    Caption(ReferenceCode2CompareLabel, "CONFIGURATION", "reference_code.code2.compare_mode");
    Caption(ReferenceCodeDecodeResultLanel, Section, "gr_cfg_page_ref_code_dec_result");
    Caption(ReferenceCodeProperty, "BUTTONS", "properties");
    // SwitchKey chooses the hint, so with one switching output both pictures give the same hint.
    Caption(ReferenceCodeSwitch1, "CONFIGURATION", SwitchKey(1), TCaption::Kind::Hint, "|");
    Caption(ReferenceCodeSwitch2, "CONFIGURATION", SwitchKey(2), TCaption::Kind::Hint, "|");
}

void TDXR5xReferenceCodePage::InitLanguage()
{
    // The base class fills the caption table first; without language texts the combos keep their
    // current items.
    TFormPage::InitLanguage();
    if (!LangTextsExist())
        return;
    for (QComboBox* compare : {ReferenceCode1Compare, ReferenceCode2Compare}) {
        // The items are rebuilt in PresetKeys order so an item index stays a preset number.
        compare->clear();
        for (const char* key : PresetKeys)
            compare->addItem(LangText(Section, key));
    }
}

void TDXR5xReferenceCodePage::DisplayPageReferenceCodeExecute()
{
    try {
        DisplayFrame("reference_code", BoundControls(), [this] {
            // Without a configuration manager the page keeps what it showed.
            if (!SourceExists())
                return;
            // The comparisons and the marker come before the painting; the painting reads the
            // controls' positions, not their values.
            DisplayReferenceCodeCompareExecute(ReferenceCode1Compare);
            DisplayReferenceCodeCompareExecute(ReferenceCode2Compare);
            DisplayReferenceCodePropertyStateExecute();
            PaintReferenceCodeLogicExecute();
        });
    } catch (...) {
        // A value that is no number ends the display; what was drawn stays.
    }
}

int TDXR5xReferenceCodePage::CodeOf(const QComboBox* compare) const
{
    // Any other combo gives 0, which the callers take as none of theirs.
    return compare == ReferenceCode1Compare ? 1 : compare == ReferenceCode2Compare ? 2 : 0;
}

void TDXR5xReferenceCodePage::DisplayReferenceCodeCompareExecute(QComboBox* sender)
{
    const int code = CodeOf(sender);
    if (!code)
        return;
    // The combo starts disabled with the user text; only a recognised preset enables it below, so
    // every early return leaves this state.
    sender->setEnabled(false);
    sender->setCurrentIndex(-1);
    if (LangTextsExist()) {
        sender->setEditText(LangText(Section, UserKey));
        ShowTextStart(sender);
    }
    if (!SourceExists())
        return;
    // A member the layout lacks stays an empty optional for the classification.
    std::array<std::optional<int>, 6> values;
    const std::array<const Parameter*, 6> parameters = CompareParameters(code);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i])
            values[i] = ActualNumber(*parameters[i]);
    const TRefCodePreset preset = ClassifyRefCodeComparison(values);
    if (preset == RefCodePresetUser)
        return;
    sender->setEnabled(true);
    // The preset is used directly as the item index.
    sender->setCurrentIndex(preset);
    ShowTextStart(sender);
}

void TDXR5xReferenceCodePage::ChangeReferenceCodeParameterExecute(QComboBox* sender)
{
    try {
        const int code = CodeOf(sender);
        if (!code || !SourceExists())
            return;
        const std::array<const Parameter*, 6> parameters = CompareParameters(code);
        // All six must exist, so a layout missing one gets no partial write.
        for (const Parameter* parameter : parameters)
            if (!parameter)
                return;
        // currentIndex is -1 when nothing is selected, which is rejected with any index past the
        // presets.
        const int item = sender->currentIndex();
        if (item < 0 || item >= RefCodePresetCount)
            return;
        const TRefCodeCompareValues& values = RefCodePresetValues(item);
        for (std::size_t i = 0; i < parameters.size(); ++i)
            CommitParameterValue(*parameters[i], std::to_string(values[i]), i + 1 == parameters.size());
    } catch (...) {
        // The entry took what it took before the failure.
    }
}

void TDXR5xReferenceCodePage::SetRefCodeInfoLegthExecute(TZEB_CfgBase* sender)
{
    const int code = sender == ReferenceCode1CodeInfo ? 1 : sender == ReferenceCode2CodeInfo ? 2 : 0;
    if (!code || !SourceExists())
        return;
    if (const Parameter* length = FindParameterByPath(RefCodeInfoLengthPath(code))) {
        // The checks above ensure sender is one of the two info controls, which makes the cast
        // hold.
        const auto* info = static_cast<TZEB_CfgString*>(sender);
        // The length written is the size of the actual compare value; information "ABC" commits
        // "3".
        CommitParameterValue(*length, std::to_string(info->CmpValueActual().size()), true);
    }
}

void TDXR5xReferenceCodePage::DisplayReferenceCodePropertyStateExecute()
{
    ShowMarker(GatherParameterState(PropertyStatePaths()), ReferenceCodePropertyErrorPanel);
}

void TDXR5xReferenceCodePage::DisplayReferenceCodePropertyPageExecute()
{
    // The dialog's writes come back through the refresh; the page draws nothing itself.
    OpenPropertyDialog<TGraphicConfigDXR60ReferenceCodePropertyForm>(Sheet()->window());
}

TRefCodeLogicGeometry TDXR5xReferenceCodePage::LogicGeometry() const
{
    // The positions are read from the controls now, so the picture follows them wherever they
    // stand.
    TRefCodeLogicControls c;
    c.code1LabelWidth = ReferenceCode1Label->width();
    c.code1TypeTop = ReferenceCode1CodeType->y();
    c.code1InfoBottom = ReferenceCode1CodeInfo->y() + ReferenceCode1CodeInfo->height();
    c.code2TypeTop = ReferenceCode2CodeType->y();
    c.code2InfoBottom = ReferenceCode2CodeInfo->y() + ReferenceCode2CodeInfo->height();
    // Only code 1's compare panel is read; the constructor gives both panels the same left, 244,
    // and width, 122.
    c.comparePanelLeft = ReferenceCode1CompareErrorPanel.panel->x();
    c.comparePanelWidth = ReferenceCode1CompareErrorPanel.panel->width();
    c.decodeLabelWidth = ReferenceCodeDecodeResultLanel->width();
    c.switch1Left = ReferenceCodeSwitch1->x();
    c.switch2Left = ReferenceCodeSwitch2->x();
    return RefCodeLogicGeometry(c);
}

void TDXR5xReferenceCodePage::PaintReferenceCodeLogicExecute()
{
    const QColor background = NeutralColour(ReferenceCodeGroupBox);
    const TRefCodeLogicGeometry g = LogicGeometry();
    plat::Canvas& canvas = ReferenceCodeImage->canvas();
    // The fixed part is painted first; the switch part is painted over it on the same canvas.
    PaintRefCodeLogicFixedPart(canvas, g, background);

    // A layout without the mode shows no switch part and leaves the switch pictures as they are.
    std::optional<int> mode;
    if (const Parameter* switches = FindParameterByPath(OutputModePath))
        mode = ActualNumber(*switches);
    // Without the mode parameter, mode stays empty, and the visibility is set only when the part
    // is known.
    const TRefCodeSwitchPart part = RefCodeSwitchPart(mode);
    if (part.known) {
        ReferenceCodeSwitch1->setVisible(part.switch1);
        ReferenceCodeSwitch2->setVisible(part.switch2);
    }
    PaintRefCodeLogicSwitchPart(canvas, g, part);

    for (const auto& [picture, key] :
         {std::pair{ReferenceCodeSwitch1, "switch.switch0"}, std::pair{ReferenceCodeSwitch2, "switch.switch1"}}) {
        // A hidden switch picture is not painted.
        if (picture->isHidden())
            continue;
        plat::Canvas& icon = picture->canvas();
        PaintRefCodeSwitch(icon, background);
        try {
            // Without language texts the picture keeps its frame without caption.
            if (LangTextsExist())
                PaintRefCodeSwitchCaption(icon, LangText("CONFIGURATION", key));
        } catch (...) {
            // The next picture is still drawn.
        }
    }
}

const char* TDXR5xReferenceCodePage::SwitchKey(int picture) const
{
    // With one output both hints name it; the pictures' drawn captions always name two.
    return picture > 1 && SwitchOutputs > 1 ? "switch.switch1" : "switch.switch0";
}

void TDXR5xReferenceCodePage::ShowSwitchPage(int output)
{
    QTabWidget* tabs = Form().PageControl();
    // Output 1 goes to switch2 when it exists, else to switchPage; output 0 always goes to
    // switchPage.
    TDXR5xSwitchPage* page = output > 0 && pages_.switch2 ? pages_.switch2 : pages_.switchPage;
    // Without a tab widget or a page, nothing changes.
    if (tabs && page)
        tabs->setCurrentWidget(page->Sheet());
}

void TDXR5xReferenceCodePage::ReferenceCodeSwitch1Click()
{
    ShowSwitchPage(0);
}

void TDXR5xReferenceCodePage::ReferenceCodeSwitch2Click()
{
    ShowSwitchPage(1);
}

void TDXR5xReferenceCodePage::RefreshSection(const std::string& path, bool&)
{
    // The info length is committed before the redraw; the whole page redraws for every path given.
    if (PathContains(path, "REFERENCE_CODE.INFO.REFCODE1.INFO"))
        SetRefCodeInfoLegthExecute(ReferenceCode1CodeInfo);
    if (PathContains(path, "REFERENCE_CODE.INFO.REFCODE2.INFO"))
        SetRefCodeInfoLegthExecute(ReferenceCode2CodeInfo);
    DisplayPageReferenceCodeExecute();
}
