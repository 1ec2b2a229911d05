/*
 * Edits nine reference code records. For each of two reference codes, code type, info and length
 * are each compared as none, equal or not equal, with one radio group per record; combo lists then
 * hold the don't-care mode, the don't-care character and the switching output mode. Records 1 to 7
 * store the code Codes() gives for the chosen item, while records 8 and 9 store the item index.
 * ItemChosen writes a value and calls DisplayParameterValuesExecute, which selects items, sets
 * marks and enables OK only when something changed since FormShow's snapshot and no record is out
 * of limits.
 */
#include "tgraphicconfigdxr14referencecodepropertyform.h"

#include "captiontable.h"
#include "langtext.h"
#include "plaincontrols.h"
#include "qt/guardedslot.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// These are zero-based record indices; the 1-based record numbers that ItemOf, ShowItem and
// ItemChosen take are these plus one, so the character list is record 8.
constexpr int DontCareRecord = 6;
constexpr int CharacterRecord = 7;
constexpr int SwitchesRecord = 8;
constexpr int LabelWidth = 175;
constexpr int PanelWidth = 395;

// Object names by radio group index 0 to 5, which equals the record index.
const std::array<const char*, 6> RadioNames{
    "ReferenceCode1ComparisionModeCodeType",   "ReferenceCode1ComparisionModeCodeInfo",
    "ReferenceCode1ComparisionModeCodeLength", "ReferenceCode2ComparisionModeCodeType",
    "ReferenceCode2ComparisionModeCodeInfo",   "ReferenceCode2ComparisionModeCodeLength"};

// The label keys by record; the labels of the radio groups stand in type, length, info order.
const std::array<const char*, TGraphicConfigDXR14ReferenceCodePropertyForm::RecordCount> LabelKeys{
    "reference_code.code1.compare_mode.code_type", "reference_code.code1.compare_mode.info",
    "reference_code.code1.compare_mode.length",    "reference_code.code2.compare_mode.code_type",
    "reference_code.code2.compare_mode.info",      "reference_code.code2.compare_mode.length",
    "reference_code.output_mode.dont_care",        "reference_code.output_mode.dont_care_character",
    "reference_code.output_mode.switches"};

// The order the display shows the records in.
constexpr std::array<int, 9> DisplayOrder{0, 1, 2, 3, 4, 5, 8, 6, 7};

} // namespace

// Builds the dialog at 600 by 384: two code group boxes with three radio rows each, a don't-care
// box with two lists, and, below a bevel, the switches list on the dialog itself.
TGraphicConfigDXR14ReferenceCodePropertyForm::TGraphicConfigDXR14ReferenceCodePropertyForm(QWidget* parent)
    : TValueDialogBase(parent, "GraphicConfigDXR14ReferenceCodePropertyForm", QStringLiteral("Reference code"),
                       QSize(600, 384))
{
    const auto group = [this](const char* name, const char* caption, int top, int height) {
        auto* g = new QGroupBox(QString::fromLatin1(caption), this);
        g->setObjectName(name);
        g->setGeometry(10, top, 580, height);
        return g;
    };
    ReferenceCodePropertyRef1GroupBox = group("ReferenceCodePropertyRef1GroupBox", "Reference code 1", 8, 112);
    ReferenceCodePropertyRef2GroupBox = group("ReferenceCodePropertyRef2GroupBox", "Reference code 2", 126, 112);
    ReferenceCodePropertyDontCareGroupBox = group("ReferenceCodePropertyDontCareGroupBox", "Don't care", 244, 55);
    const auto label = [this](QWidget* parent, int record, const QString& name, int left, int top, int width) {
        Labels[record] = new QLabel(parent);
        Labels[record]->setObjectName(name);
        Labels[record]->setGeometry(left, top + 4, width, 17);
    };
    // The labels of each code: type, length, info from the top; the records run type, info, length.
    constexpr std::array<int, 3> RowOfRecord{0, 2, 1};
    // The name part comes from g % 3 and follows record order (type, info, length), while the row
    // comes from RowOfRecord.
    constexpr std::array<const char*, 3> LabelParts{"CodeTypeLabel", "CodeInfoLabel", "CodeLengthLabel"};
    for (int g = 0; g < RadioGroups; ++g) {
        QGroupBox* box = g < 3 ? ReferenceCodePropertyRef1GroupBox : ReferenceCodePropertyRef2GroupBox;
        // Rows are 29 pixels apart starting at 20, so code 2's info record (g 4) lands on row 2 at
        // top 78.
        const int top = 20 + RowOfRecord[g % 3] * 29;
        const QString name = QString::fromLatin1(RadioNames[g]);
        label(box, g,
              QStringLiteral("ReferenceCode%1ComparisionMode").arg(g < 3 ? 1 : 2) +
                  QString::fromLatin1(LabelParts[g % 3]),
              10, top, LabelWidth - 10);
        Panels[g] = AddErrorPanel(box, name, {LabelWidth, top, PanelWidth, 25});
        auto* items = new QWidget(Panels[g].panel);
        items->setObjectName(name + QStringLiteral("Items"));
        items->setGeometry(16, 0, PanelWidth - 18, 25);
        RadioGroup[g] = new QButtonGroup(this);
        RadioGroup[g]->setObjectName(name);
        constexpr std::array<const char*, 3> Design{"None", "Equal", "Not equal"};
        for (int i = 0; i < 3; ++i) {
            auto* item = new QRadioButton(QString::fromLatin1(Design[i]), items);
            item->setObjectName(name + QString::number(i));
            item->setGeometry(4 + i * 125, 3, 122, 19);
            // The id equals the item position 0, 1 or 2, which ItemChosen maps through Codes();
            // for example, id 2 on code 1's length stores 32.
            RadioGroup[g]->addButton(item, i);
            RadioItems[g][i] = item;
        }
        // The design selects the equal item.
        RadioItems[g][1]->setChecked(true);
        // idClicked fires on user clicks with the button id, and g + 1 turns the group index into
        // the record number.
        connect(RadioGroup[g], &QButtonGroup::idClicked, this,
                [this, g](int id) { plat::RunGuarded([&] { ItemChosen(g + 1, id); }); });
    }
    QGroupBox* dontCare = ReferenceCodePropertyDontCareGroupBox;
    label(dontCare, DontCareRecord, "ReferenceCodePropertyDontCareModeLabel", 10, 20, 115);
    Panels[DontCareRecord] = AddErrorPanel(dontCare, "ReferenceCodePropertyDontCareMode", {125, 20, 140, 25});
    ReferenceCodePropertyDontCareMode = new QComboBox(Panels[DontCareRecord].panel);
    label(dontCare, CharacterRecord, "ReferenceCodePropertyDontCareCharacterLabel", 275, 20, 150);
    Panels[CharacterRecord] = AddErrorPanel(dontCare, "ReferenceCodePropertyDontCareCharacter", {425, 20, 150, 25});
    ReferenceCodePropertyDontCareCharacter = new QComboBox(Panels[CharacterRecord].panel);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(10, 306, 580, 4);
    // The switches row sits outside every group box, directly on the dialog under the bevel.
    label(this, SwitchesRecord, "ReferenceCodePropertyOutputModeLabel", 20, 318, LabelWidth - 20);
    Panels[SwitchesRecord] = AddErrorPanel(this, "ReferenceCodePropertyOutputMode", {LabelWidth + 10, 318, 260, 25});
    ReferenceCodePropertyOutputMode = new QComboBox(Panels[SwitchesRecord].panel);
    // These five design items are replaced by six language items on show, whose indices 0 to 5 are
    // what ItemOf accepts.
    ReferenceCodePropertyOutputMode->addItems(
        {"R1 -> SW1, R2 -> SW2", "R1 AND R2 ->SW1", "R1 AND R2 ->SW2", "R1 OR   R2 ->SW1", "R1 OR   R2 ->SW2"});
    ReferenceCodePropertyOutputMode->setCurrentIndex(-1);
    const std::array<std::pair<QComboBox*, int>, 3> lists{{{ReferenceCodePropertyDontCareMode, DontCareRecord},
                                                           {ReferenceCodePropertyDontCareCharacter, CharacterRecord},
                                                           {ReferenceCodePropertyOutputMode, SwitchesRecord}}};
    for (const auto& [list, record] : lists) {
        // Each list takes its panel's object name without the last ten characters, the length of
        // "ErrorPanel"; sizeof counts the terminator, hence the - 1.
        list->setObjectName(Panels[record].panel->objectName().chopped(int(sizeof "ErrorPanel") - 1));
        list->setGeometry(16, 2, Panels[record].panel->width() - 20, 21);
        // record is copied into r for the handler, which passes the 1-based record number and the
        // chosen index.
        connect(list, &QComboBox::activated, this,
                [this, r = record](int index) { plat::RunGuarded([&] { ItemChosen(r + 1, index); }); });
    }
}

std::array<DialogValue*, TGraphicConfigDXR14ReferenceCodePropertyForm::RecordCount>
TGraphicConfigDXR14ReferenceCodePropertyForm::Records()
{
    return {&Code1CompareTypeValue, &Code1CompareInfoValue,  &Code1CompareLengthValue,
            &Code2CompareTypeValue, &Code2CompareInfoValue,  &Code2CompareLengthValue,
            &DontCareValue,         &DontCareCharacterValue, &SwitchesValue};
}

// Takes the 1-based record number. Records 1 to 7 map item i to codes[record - 1][i]; for example,
// record 7, the don't-care mode, stores 16384 for item 1. Records 8 and 9, and any other number,
// get the empty list.
const std::vector<std::int32_t>& TGraphicConfigDXR14ReferenceCodePropertyForm::Codes(int record)
{
    // The second reference code's codes are the first one's times 256.
    static const std::array<std::vector<std::int32_t>, 7> codes{{
        {0, 4, 8},
        {0, 1, 2},
        {0, 16, 32},
        {0, 1024, 2048},
        {0, 256, 512},
        {0, 4096, 8192},
        {0, 16384},
    }};
    static const std::vector<std::int32_t> none;
    return record >= 1 && record <= 7 ? codes[record - 1] : none;
}

const std::array<const char*, TGraphicConfigDXR14ReferenceCodePropertyForm::RecordCount>&
TGraphicConfigDXR14ReferenceCodePropertyForm::RecordPaths()
{
    static const std::array<const char*, RecordCount> paths{
        "CODE1.COMPARE_MODE.CODE_TYPE", "CODE1.COMPARE_MODE.INFO",         "CODE1.COMPARE_MODE.LENGTH",
        "CODE2.COMPARE_MODE.CODE_TYPE", "CODE2.COMPARE_MODE.INFO",         "CODE2.COMPARE_MODE.LENGTH",
        "OUTPUT_MODE.DONT_CARE",        "OUTPUT_MODE.DONT_CARE_CHARACTER", "OUTPUT_MODE.SWITCHES"};
    return paths;
}

std::array<std::int32_t, TGraphicConfigDXR14ReferenceCodePropertyForm::RecordCount>
TGraphicConfigDXR14ReferenceCodePropertyForm::Current()
{
    return ActualValues(Records());
}

// The snapshot comes first so the display compares against the opening values; the captions step
// refills the lists before the marks are reset and the values shown.
void TGraphicConfigDXR14ReferenceCodePropertyForm::FormShow()
{
    ValuesAtShow = Current();
    InitLanguageExecute();
    InitControlExecute();
    DisplayParameterValuesExecute();
}

void TGraphicConfigDXR14ReferenceCodePropertyForm::InitLanguageExecute()
{
    RunCaptionStep([this] {
        setWindowTitle(LangText("CONFIGURATION", "reference_code") + QStringLiteral(" - ") +
                       LangText("CONFIGURATION", "decode.property"));
        SetCaption(ReferenceCodePropertyRef1GroupBox, LangText("CONFIGURATION", "reference_code.code1"));
        SetCaption(ReferenceCodePropertyRef2GroupBox, LangText("CONFIGURATION", "reference_code.code2"));
        SetCaption(ReferenceCodePropertyDontCareGroupBox, LangText("CONFIGURATION", "reference_code.output_mode"));
        for (int r = 0; r < RecordCount; ++r)
            SetCaption(Labels[r], LangText("CONFIGURATION", LabelKeys[r]));
        constexpr std::array<const char*, 3> ItemKeys{"gr_cfg_page_ref_code_cmp_mode_none",
                                                      "gr_cfg_page_ref_code_cmp_mode_equal",
                                                      "gr_cfg_page_ref_code_cmp_mode_not_equal"};
        // All six radio groups get the same three texts, read from the main window's section
        // rather than from CONFIGURATION.
        for (const auto& items : RadioItems)
            for (int i = 0; i < 3; ++i)
                items[i]->setText(LangText("GR_CFG_MAIN_WINDOW", ItemKeys[i]));
        // Clearing before adding keeps repeated caption passes from stacking items, and nothing
        // stays selected until the display chooses.
        const auto fill = [](QComboBox* list, std::initializer_list<const char*> keys) {
            list->clear();
            for (const char* key : keys)
                list->addItem(LangText("CONFIGURATION", key));
            list->setCurrentIndex(-1);
        };
        fill(ReferenceCodePropertyDontCareMode,
             {"reference_code.output_mode.dont_care.none", "reference_code.output_mode.dont_care.take_ower"});
        fill(ReferenceCodePropertyOutputMode,
             {"reference_code.output_mode.switches.none", "reference_code.output_mode.switches.r1_o1_r2_o2",
              "reference_code.output_mode.switches.r1_and_r2_o1", "reference_code.output_mode.switches.r1_and_r2_o2",
              "reference_code.output_mode.switches.r1_ore_r2_o1", "reference_code.output_mode.switches.r1_ore_r2_o2"});
        FillCharacterCombo(ReferenceCodePropertyDontCareCharacter);
        SetButtonCaptions();
    });
}

void TGraphicConfigDXR14ReferenceCodePropertyForm::InitControlExecute()
{
    // Resets each of the nine marks to 0, passing the panel's parent widget as the third argument,
    // as the display also does.
    for (int r = 0; r < RecordCount; ++r)
        ShowMark(Panels[r], 0, Panels[r].panel->parentWidget());
}

// Record 8 returns the value unchanged, and record 9 returns its value only within 0 to 5. The
// other records return the value's position among their codes; for example, record 3 gives 2 for
// 32 and -1 for 12.
int TGraphicConfigDXR14ReferenceCodePropertyForm::ItemOf(int record, std::int32_t value)
{
    if (record == CharacterRecord + 1)
        return value;
    if (record == SwitchesRecord + 1)
        return value >= 0 && value <= 5 ? value : -1;
    const std::vector<std::int32_t>& codes = Codes(record);
    const auto found = std::find(codes.begin(), codes.end(), value);
    return found == codes.end() ? -1 : int(found - codes.begin());
}

void TGraphicConfigDXR14ReferenceCodePropertyForm::ShowItem(int record, int item)
{
    // Records 1 to 6 are radio groups; record 7 goes to the don't-care mode list, record 8 to the
    // character list, and anything else to the switches list.
    if (record <= RadioGroups)
        ShowRadioId(RadioGroup[record - 1], item);
    else if (record == DontCareRecord + 1)
        ShowComboIndex(ReferenceCodePropertyDontCareMode, item);
    else if (record == CharacterRecord + 1)
        ShowComboIndex(ReferenceCodePropertyDontCareCharacter, item);
    else
        ShowComboIndex(ReferenceCodePropertyOutputMode, item);
}

// Redraws all nine records in DisplayOrder (radio rows, then switches, then don't care) and
// decides whether OK is enabled.
void TGraphicConfigDXR14ReferenceCodePropertyForm::DisplayParameterValuesExecute()
{
    InitControlExecute();
    // OK starts enabled only when something changed since show; here only an out-of-limits record
    // turns it off.
    bool ok = Current() != ValuesAtShow;
    const auto records = Records();
    for (int r : DisplayOrder) {
        const DialogValue& record = *records[r];
        const QWidget* neutral = Panels[r].panel->parentWidget();
        // When a value is out of limits, the control shows no item, the panel marks an error and
        // OK is disabled.
        if (OutOfLimits(record)) {
            ShowItem(r + 1, -1);
            ShowMark(Panels[r], StateError, neutral);
            ok = false;
            continue;
        }
        // A value inside the limits that is none of the codes leaves the control as it was.
        const int item = ItemOf(r + 1, record.actual);
        if (item >= 0)
            ShowItem(r + 1, item);
        // Within limits, the mark shows only whether the value differs from the record's standard
        // value.
        ShowMark(Panels[r], record.actual != record.standard ? StateDiffers : 0, neutral);
    }
    ButtonOK->setEnabled(ok);
}

// A record outside 1 to 9 or a negative index changes nothing. Records 1 to 7 store the code at
// the index and ignore an index past their codes, while records 8 and 9 store the index itself;
// for example, index 1 on code 2's type stores 1024.
void TGraphicConfigDXR14ReferenceCodePropertyForm::ItemChosen(int record, int index)
{
    if (record < 1 || record > RecordCount || index < 0)
        return;
    DialogValue& value = *Records()[record - 1];
    const std::vector<std::int32_t>& codes = Codes(record);
    if (record <= DontCareRecord + 1) {
        if (index >= int(codes.size()))
            return;
        value.actual = codes[index];
    } else {
        value.actual = index;
    }
    DisplayParameterValuesExecute();
}
