/*
 * Edits fourteen output formatter records. Eight formatting characters sit in combo lists whose
 * item index is the stored value, five modes sit in lists whose items stand for the codes
 * ModeCodes gives, and the message length sits in a line edit. Every user change goes through
 * ListChange or MessageLengthChange, which write the record's actual value and then call
 * DisplayActualValuesExecute. That display sets each panel's mark and enables OK only when
 * something differs from the snapshot FormShow took and nothing is in error.
 */
#include "tgraphicconfigdxr14outputpropertyform.h"

#include "captiontable.h"
#include "langtext.h"
#include "plaincontrols.h"
#include "qt/guardedslot.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Records 0 to 7 are the character lists in the left group box; records from 8 on go to the modes
// group, with rows counted from 8, so record 10 sits on row 2.
constexpr int CharacterRecords = 8;
// This is the only record shown in a line edit rather than a list, which is why Lists holds one
// entry fewer than RecordCount.
constexpr int MessageLengthRecord = 13; // index of record 14
// A row's top inside its group box is RowTop + row * RowPitch: row 0 at 22, row 2 at 84, row 5
// (the message length) at 177.
constexpr int RowTop = 22;
constexpr int RowPitch = 31;

// The controls by record, as the design names them.
const std::array<const char*, TGraphicConfigDXR14OutputPropertyForm::RecordCount> ControlNames{
    "OutputHeader1Character",
    "OutputHeader2Character",
    "OutputLabelHeader1Character",
    "OutputLabelHeader2Character",
    "GoodReadCharacter",
    "BadReadCharacter",
    "BussyCharacter",
    "SeparatorCharacter",
    "MessageLengthMode",
    "SeparatorMode",
    "AddressAlignMode",
    "OutputLengthMode",
    "SortMethod",
    "MessageLength"};

// Language keys by record index, in the same order as ControlNames, Records() and RecordNames().
const std::array<const char*, TGraphicConfigDXR14OutputPropertyForm::RecordCount> CaptionKeys{
    "output.formatter_characters.output_header_token1",
    "output.formatter_characters.output_header_token2",
    "output.formatter_characters.label_header_token1",
    "output.formatter_characters.label_header_token2",
    "output.formatter_characters.good_read_char",
    "output.formatter_characters.bad_read_char",
    "output.formatter_characters.busy_char",
    "output.formatter_characters.label_separater_token",
    "output.formatter_modes.message_length_mode",
    "output.formatter_modes.single_separator_char_mode",
    "output.formatter_modes.align_address_mode",
    "output.formatter_modes.output_length_mode",
    "output.formatter_modes.sort_method",
    "output.formatter_modes.equal_length_value"};

// The item texts of the mode lists, records 9 to 13.
const std::array<std::vector<const char*>, 5> ModeItemKeys{{
    {"output.formatter_modes.message_length_mode.labels_lost",
     "output.formatter_modes.message_length_mode.labels_new_message"},
    {"output.formatter_modes.single_separator_char_mode.output_none",
     "output.formatter_modes.single_separator_char_mode.output_ok"},
    {"output.formatter_modes.align_address_mode.none", "output.formatter_modes.align_address_mode.word_mode"},
    {"output.formatter_modes.output_length_mode.none",
     "output.formatter_modes.output_length_mode.max_length_decode_label",
     "output.formatter_modes.output_length_mode.max_length_drt",
     "output.formatter_modes.output_length_mode.max_length_equal_length"},
    {"output.formatter_modes.sort_method.none", "output.formatter_modes.sort_method.drt",
     "output.formatter_modes.sort_method.sort_table", "output.formatter_modes.sort_method.offset_sort_table"},
}};

// The order in which the captions step fills the mode lists and the display shows them.
constexpr std::array<int, 5> ModeCaptionOrder{8, 11, 12, 9, 10};

} // namespace

// The labels and lists stay empty here until InitLanguageExecute fills them on each show.
TGraphicConfigDXR14OutputPropertyForm::TGraphicConfigDXR14OutputPropertyForm(QWidget* parent)
    : TValueDialogBase(parent, "GraphicConfigDXR14OutputPropertyForm", QStringLiteral("Output Property"),
                       QSize(790, 322))
{
    const auto group = [this](const char* name, const char* caption, int left, int width) {
        auto* g = new QGroupBox(QString::fromLatin1(caption), this);
        g->setObjectName(name);
        g->setGeometry(left, 8, width, 270);
        return g;
    };
    FormattingCharacter = group("FormattingCharacter", "Formatting character", 10, 320);
    FormattingModes = group("FormattingModes", "Formatting modes", 340, 440);
    for (int r = 0; r < RecordCount; ++r) {
        const bool character = r < CharacterRecords;
        QGroupBox* box = character ? FormattingCharacter : FormattingModes;
        const int row = character ? r : r - CharacterRecords;
        const int top = RowTop + row * RowPitch;
        const int labelWidth = character ? 150 : 170;
        // The panel takes what the label leaves of the box: 320 - 150 - 20 = 150 pixels for a
        // character, 440 - 170 - 20 = 250 for a mode.
        const int panelWidth = box->width() - labelWidth - 20;
        const QString name = QString::fromLatin1(ControlNames[r]);
        Labels[r] = new QLabel(box);
        Labels[r]->setObjectName(name + QStringLiteral("Label"));
        Labels[r]->setGeometry(10, top + 4, labelWidth - 5, 17);
        Panels[r] = AddErrorPanel(box, name, {labelWidth + 10, top, panelWidth, 25});
        // Record 13 gets the edit and skips the list and its signal, so Lists[13], which is out of
        // range, is never touched.
        if (r == MessageLengthRecord) {
            MessageLength = new QLineEdit(Panels[r].panel);
            MessageLength->setObjectName(name);
            MessageLength->setGeometry(16, 2, 60, 21);
            continue;
        }
        Lists[r] = new QComboBox(Panels[r].panel);
        Lists[r]->setObjectName(name);
        Lists[r]->setGeometry(16, 2, panelWidth - 20, 21);
        // The handler passes the 1-based record number. activated fires only on a user choice, so
        // the display's own index changes do not loop back into ListChange.
        connect(Lists[r], &QComboBox::activated, this,
                [this, r](int index) { plat::RunGuarded([&] { ListChange(r + 1, index); }); });
    }
    InstallDigitFilter(MessageLength, 2);
    // textEdited fires only for typing, not for text the display writes back, so showing the
    // clamped value does not re-enter MessageLengthChange.
    connect(MessageLength, &QLineEdit::textEdited, this,
            [this](const QString& text) { plat::RunGuarded([&] { MessageLengthChange(text); }); });
}

// Pointers to this form's own records, in the index order that every other per-record array here
// uses.
std::array<DialogValue*, TGraphicConfigDXR14OutputPropertyForm::RecordCount>
TGraphicConfigDXR14OutputPropertyForm::Records()
{
    return {&OutputHeaderToken1Value, &OutputHeaderToken2Value,
            &LabelHeaderToken1Value,  &LabelHeaderToken2Value,
            &GoodReadCharValue,       &BadReadCharValue,
            &BusyCharValue,           &LabelSeparatorTokenValue,
            &MessageLengthModeValue,  &SingleSeparatorCharModeValue,
            &AlignAddressModeValue,   &OutputLengthModeValue,
            &SortMethodValue,         &EqualLengthValue};
}

const std::array<const char*, TGraphicConfigDXR14OutputPropertyForm::RecordCount>&
TGraphicConfigDXR14OutputPropertyForm::RecordNames()
{
    static const std::array<const char*, RecordCount> names{"OUTPUT_HEADER_TOKEN1",
                                                            "OUTPUT_HEADER_TOKEN2",
                                                            "LABEL_HEADER_TOKEN1",
                                                            "LABEL_HEADER_TOKEN2",
                                                            "GOOD_READ_CHAR",
                                                            "BAD_READ_CHAR",
                                                            "BUSY_CHAR",
                                                            "LABEL_SEPARATER_TOKEN",
                                                            "MESSAGE_LENGTH_MODE",
                                                            "SINGLE_SEPARATOR_CHAR_MODE",
                                                            "ALIGN_ADDRESS_MODE",
                                                            "OUTPUT_LENGTH_MODE",
                                                            "SORT_METHOD",
                                                            "EQUAL_LENGTH_VALUE"};
    return names;
}

// Takes the 1-based record number. Records 9 to 13 select codes[record - 9], and item i of a list
// stores codes[i]; for example, item 2 of the output length list stores 2048. Each code list has
// as many entries as its list has item keys.
const std::vector<std::int32_t>& TGraphicConfigDXR14OutputPropertyForm::ModeCodes(int record)
{
    static const std::array<std::vector<std::int32_t>, 5> codes{{
        {0, 2},
        {0, 256},
        {0, 512},
        {0, 1024, 2048, 3072},
        {0, 1, 2, 3},
    }};
    // A static empty vector keeps the returned reference valid for records 1 to 8 and 14.
    static const std::vector<std::int32_t> none;
    return record >= 9 && record <= 13 ? codes[record - 9] : none;
}

std::array<std::int32_t, TGraphicConfigDXR14OutputPropertyForm::RecordCount>
TGraphicConfigDXR14OutputPropertyForm::Current()
{
    return ActualValues(Records());
}

// The snapshot comes first so the display compares against the values the form opened with. The
// captions step runs before the display because it clears and refills the lists the display
// selects in.
void TGraphicConfigDXR14OutputPropertyForm::FormShow()
{
    ValuesAtShow = Current();
    InitControlExecute();
    InitLanguageExecute();
    DisplayActualValuesExecute();
}

void TGraphicConfigDXR14OutputPropertyForm::InitControlExecute()
{
    for (const TStateMarker& marker : Panels)
        ShowMark(marker, 0);
}

void TGraphicConfigDXR14OutputPropertyForm::InitLanguageExecute()
{
    RunCaptionStep([this] {
        setWindowTitle(LangText("CONFIGURATION", "output") + QStringLiteral(" - ") +
                       LangText("CONFIGURATION", "decode.property"));
        SetCaption(FormattingModes, LangText("CONFIGURATION", "output.formatter_modes"));
        for (int r : ModeCaptionOrder) {
            SetCaption(Labels[r], LangText("CONFIGURATION", CaptionKeys[r]));
            // Clearing before adding keeps a repeated caption pass from doubling the items, and
            // index -1 leaves the choice to the display.
            Lists[r]->clear();
            // Record r takes its items from ModeItemKeys[r - 8]; for example, record 11 (the
            // output length mode) gets four items.
            for (const char* key : ModeItemKeys[r - CharacterRecords])
                Lists[r]->addItem(LangText("CONFIGURATION", key));
            Lists[r]->setCurrentIndex(-1);
        }
        SetCaption(Labels[MessageLengthRecord], LangText("CONFIGURATION", CaptionKeys[MessageLengthRecord]));
        SetCaption(FormattingCharacter, LangText("CONFIGURATION", "output.formatter_characters"));
        for (int r = 0; r < CharacterRecords; ++r) {
            SetCaption(Labels[r], LangText("CONFIGURATION", CaptionKeys[r]));
            // The display selects a character list's item by the record's value, so the item index
            // is the value itself.
            FillCharacterCombo(Lists[r]);
        }
        SetButtonCaptions();
    });
}

// Redraws every control from the records and decides the OK button; it runs at each show and after
// every change.
void TGraphicConfigDXR14OutputPropertyForm::DisplayActualValuesExecute()
{
    InitControlExecute();
    // The edit takes a shown value into its limits at once, as its change does.
    EqualLengthValue.actual = ClampToLimits(EqualLengthValue.actual, EqualLengthValue);
    // OK starts enabled only if some record differs from the snapshot, so an untouched dialog
    // cannot be confirmed; each check below can only turn it off.
    bool ok = Current() != ValuesAtShow;
    const auto records = Records();
    for (int r = 0; r < CharacterRecords; ++r) {
        const DialogValue& record = *records[r];
        // An out-of-limits character shows no selection (-1), its panel takes the value's state,
        // and it disables OK.
        ShowComboIndex(Lists[r], OutOfLimits(record) ? -1 : record.actual);
        ShowMark(Panels[r], ValueState(record));
        ok = ok && !OutOfLimits(record);
    }
    ShowEditText(MessageLength, QString::number(EqualLengthValue.actual));
    ShowMark(Panels[MessageLengthRecord], ValueState(EqualLengthValue));
    ok = ok && !OutOfLimits(EqualLengthValue);
    // The mode lists know only their codes; their limits play no part.
    for (int r : ModeCaptionOrder) {
        const DialogValue& record = *records[r];
        const std::vector<std::int32_t>& codes = ModeCodes(r + 1);
        // The item is the code's position in ModeCodes: a sort method of 2 selects item 2, an
        // output length mode of 1024 selects item 1, and a value such as 5 that is no code selects
        // nothing.
        const auto found = std::find(codes.begin(), codes.end(), record.actual);
        const bool known = found != codes.end();
        ShowComboIndex(Lists[r], known ? int(found - codes.begin()) : -1);
        // An unknown code marks an error and disables OK; a known code marks a difference only
        // against the record's standard value.
        ShowMark(Panels[r], known ? (record.actual != record.standard ? StateDiffers : 0) : StateError);
        ok = ok && known;
    }
    ButtonOK->setEnabled(ok);
}

// Records 1 to 8 store the item index itself, and a negative index stores nothing. Later records
// store the item's code, and an index outside the codes stores nothing; this includes record 14,
// whose code list is empty. The display runs in every case.
void TGraphicConfigDXR14OutputPropertyForm::ListChange(int record, int index)
{
    if (record >= 1 && record <= CharacterRecords) {
        if (index >= 0)
            Records()[record - 1]->actual = index;
    } else {
        const std::vector<std::int32_t>& codes = ModeCodes(record);
        if (index >= 0 && index < int(codes.size()))
            Records()[record - 1]->actual = codes[index];
    }
    DisplayActualValuesExecute();
}

// Text that EditNumber cannot read leaves the record and the display as they are. Otherwise the
// number is clamped into the record's limits, and the display writes the clamped value back into
// the edit.
void TGraphicConfigDXR14OutputPropertyForm::MessageLengthChange(const QString& text)
{
    std::int64_t typed = 0;
    if (!EditNumber(text, typed))
        return;
    EqualLengthValue.actual = ClampToLimits(typed, EqualLengthValue);
    DisplayActualValuesExecute();
}
