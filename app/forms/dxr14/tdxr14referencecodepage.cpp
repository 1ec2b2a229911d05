/*
 * Builds and runs the Reference code page. Each of the two codes gets a type list, a content edit
 * and a comparison list, bound under REFERENCE_CODE.CODE1 and CODE2, and the page also has a
 * picture of the comparison logic, two switch links and a properties button.
 * DisplayPageReferenceCodeExecute loads every control from the configuration, then refreshes the
 * properties mark and repaints the picture. User input returns through
 * ChangeReferenceCodeParameterExecute, which commits the edited parameter. The comparison list
 * writes one item position into all three comparison members at once, and DisplayCode shows a
 * single choice only when all three members agree again.
 */
#include "tdxr14referencecodepage.h"

#include "boxcaption.h"
#include "dialogopener.h"
#include "dxr14pictures.h"
#include "editevents.h"
#include "formbindings.h"
#include "langtext.h"
#include "plaincontrols.h"
#include "qt/canvas.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "tdxr14switchpage.h"
#include "tgraphicconfigdxr14referencecodepropertyform.h"
#include "tgraphicconfigformbase.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// Member names inside each code's COMPARE_MODE group, in the order DisplayCode keeps their
// positions and the change handler commits them.
constexpr const char* CompareMembers[3] = {"CODE_TYPE", "INFO", "LENGTH"};

// The position of the item that carries value, the last one when several do; -1 for none.
int ItemPosition(const Parameter& selection, std::int32_t value)
{
    // Stays -1 when no item matches, which DisplayCode treats as an invalid comparison.
    int position = -1;
    const VlCfgConfigLayout::ParamList& items = selection.GetParamList();
    // Null items are skipped, and a later match overwrites an earlier one. For example, additions
    // 0, 1, 1 searched for 1 give position 2.
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k] && std::int32_t(items[k]->GetAddition()) == value)
            position = int(k);
    return position;
}

} // namespace

TDXR14ReferenceCodePage::TDXR14ReferenceCodePage(TGraphicConfigFormBase& form, const TDXR14Pages& pages)
    : TFormPage(form, "ReferenceCode", QStringLiteral("Reference code")), pages_(pages)
{
    ReferenceCodeGroupBox = Named<QGroupBox>(Sheet(), "ReferenceCodeGroupBox", {10, 6, 532, 299});
    QGroupBox* box = ReferenceCodeGroupBox;
    ReferenceCodeImage = NamedPicture(box, "ReferenceCodeImage", {2, 15, 528, 282});
    // Both codes use the same layout, with code 2 shifted 166 pixels down. Its two top labels sit
    // one pixel higher.
    for (int k = 1; k <= 2; ++k) {
        Code& c = Codes[size_t(k - 1)];
        const QString name = QStringLiteral("ReferenceCode") + QString::number(k);
        const int top = k == 1 ? 0 : 166;
        c.label = Named<QLabel>(box, name + QStringLiteral("Label"), {12, 20 + top - (k == 2 ? 1 : 0), 200, 17});
        c.typeLabel = Named<QLabel>(box, name + QStringLiteral("CodeTypeLabel"), {20, 54 + top, 40, 13});
        c.infoLabel = Named<QLabel>(box, name + QStringLiteral("CodeInfoLabel"), {20, 80 + top, 40, 13});
        c.compareLabel =
            Named<QLabel>(box, name + QStringLiteral("CompareLabel"), {244, 20 + top - (k == 2 ? 1 : 0), 140, 16});
        c.compareLabel->setAlignment(Qt::AlignHCenter);
        c.typePanel = AddValuePanel(box, name + QStringLiteral("CodeTypeErrorPanel"),
                                    name + QStringLiteral("CodeTypeErrorImage"), {60, 48 + top, 148, 25}, box);
        c.type = Named<QComboBox>(c.typePanel.panel, name + QStringLiteral("CodeType"), {16, 2, 130, 21});
        c.type->setMaxVisibleItems(12);
        c.infoPanel = AddValuePanel(box, name + QStringLiteral("CodeInfoErrorPanel"),
                                    name + QStringLiteral("CodeInfoErrorImage"), {60, 74 + top, 148, 25}, box);
        c.info = Named<QLineEdit>(c.infoPanel.panel, name + QStringLiteral("CodeInfo"), {16, 2, 130, 21});
        c.comparePanel = AddValuePanel(box, name + QStringLiteral("CompareErrorPanel"),
                                       name + QStringLiteral("CompareErrorImage"), {244, 60 + top, 150, 25}, box);
        c.compare = Named<QComboBox>(c.comparePanel.panel, name + QStringLiteral("Compare"), {16, 2, 132, 21});
        // Both lists commit on activated, which fires only on a user choice, so filling them from
        // code does not write anything back.
        for (QComboBox* list : {c.type, c.compare})
            connect(list, &QComboBox::activated, this,
                    [this, list] { plat::RunGuarded([&] { ChangeReferenceCodeParameterExecute(list); }); });
        QLineEdit* info = c.info;
        TEditEvents::Install(
            info, -1,
            [this, info](QLineEdit*, char& key) {
                // Enter is consumed by setting the key to 0 and commits at once. The second
                // handler commits again when the edit is left.
                if (key == '\r') {
                    key = 0;
                    plat::RunGuarded([&] { ChangeReferenceCodeParameterExecute(info); });
                }
            },
            [this, info](QLineEdit*) { ChangeReferenceCodeParameterExecute(info); });

        // k=1 binds REFERENCE_CODE.CODE1.TYPE, .INFO and .COMPARE_MODE. The comparison is bound as
        // a group, and its members are read by name in DisplayCode.
        const std::string code = "REFERENCE_CODE.CODE" + std::to_string(k);
        BindPlain(c.type, code + ".TYPE");
        BindPlain(c.info, code + ".INFO");
        BindPlain(c.compare, code + ".COMPARE_MODE", TPlainKind::Group);
        const std::string key = "reference_code.code" + std::to_string(k);
        Caption(c.label, "CONFIGURATION", key);
        Caption(c.typeLabel, "CONFIGURATION", key + ".type");
        Caption(c.infoLabel, "CONFIGURATION", key + ".info");
        Caption(c.compareLabel, "CONFIGURATION", key + ".compare_mode");
    }
    ReferenceCodeDecodeResultLanel = Named<QLabel>(box, "ReferenceCodeDecodeResultLanel", {20, 137, 150, 16});
    ReferenceCodeSwitch1 = NamedPicture(box, "ReferenceCodeSwitch1", {450, 38, 70, 73});
    ReferenceCodeSwitch2 = NamedPicture(box, "ReferenceCodeSwitch2", {450, 204, 70, 73});
    for (plat::PictureWidget* link : {ReferenceCodeSwitch1, ReferenceCodeSwitch2}) {
        link->setCursor(Qt::PointingHandCursor);
        connect(link, &plat::PictureWidget::mouseUp, this, [this, link] {
            // The first picture opens the first switch page and the second opens the second.
            // Nothing happens if there is no tab control or that page is absent.
            TDXR14SwitchPage* page = pages_.switches[link == ReferenceCodeSwitch1 ? 0 : 1];
            if (Form().PageControl() && page)
                Form().PageControl()->setCurrentWidget(page->Sheet());
        });
    }
    // The properties button sits in its own marker panel, which shows the combined state of all
    // the dialog's records.
    ReferenceCodePropertyErrorPanel = AddValuePanel(Sheet(), "ReferenceCodePropertyErrorPanel",
                                                    "ReferenceCodePropertyErrorImage", {424, 317, 118, 25}, box);
    ReferenceCodeProperty =
        Named<QPushButton>(ReferenceCodePropertyErrorPanel.panel, "ReferenceCodeProperty", {16, 2, 100, 21});
    connect(ReferenceCodeProperty, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { DisplayReferenceCodePropertyPageExecute(); }); });

    Caption(Sheet(), "CONFIGURATION", "reference_code");
    Caption(ReferenceCodeDecodeResultLanel, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_ref_code_dec_result");
    Caption(ReferenceCodeProperty, "BUTTONS", "properties");
    Caption(ReferenceCodeSwitch1, "CONFIGURATION", "switch.switch0", TCaption::Kind::Hint, "|");
    Caption(ReferenceCodeSwitch2, "CONFIGURATION", "switch.switch1", TCaption::Kind::Hint, "|");
}

void TDXR14ReferenceCodePage::DisplayPageReferenceCodeExecute()
{
    DisplayFrame(nullptr, {}, [this] {
        // If one code throws, the frame stops here. The properties mark and the logic picture then
        // keep their previous state.
        try {
            for (Code& c : Codes)
                DisplayCode(c);
        } catch (...) {
            return;
        }
        DisplayReferenceCodePropertyStateExecute();
        PaintReferenceCodeLogicExecute();
    });
}

void TDXR14ReferenceCodePage::DisplayCode(Code& c)
{
    QGroupBox* box = ReferenceCodeGroupBox;
    if (const Parameter* type = ParameterTag(c.type)) {
        const DialogValue value = ReadDialogValue(*type);
        // An out-of-limits value shows no selection, but its marker still reports the state.
        if (OutOfLimits(value))
            ShowComboIndex(c.type, -1);
        else
            FillSelectionCombo(c.type, *type, value.actual);
        ShowMarker(ValueState(value), c.typePanel, box);
    }
    if (const Parameter* info = ParameterTag(c.info)) {
        const std::string actual = ReadText(*info, VlCfgConfigManager::ActualConfigDataId());
        const std::string standard = ReadText(*info, VlCfgConfigManager::StandardConfigDataId());
        // Typing stops where the parameter ends, so the edit never shows text that is not stored.
        c.info->setMaxLength(std::max<int>(int(info->GetAddition()), 1));
        const std::int64_t length = std::int64_t(actual.size());
        // The length check uses the stored text's size against the parameter's minimum and
        // maximum. For a 0..16 parameter, a 20-character text is an error, and the edit then shows
        // empty.
        const bool error = length < info->GetMinimum() || length > info->GetMaximum();
        ShowEditText(c.info, error ? QString() : QString::fromLatin1(actual));
        // An error takes priority over a difference from the standard value. Otherwise the panel
        // is unmarked.
        ShowMarker(error ? StateError : (actual != standard ? StateDiffers : 0), c.infoPanel, box);
    }
    if (const Parameter* compare = ParameterTag(c.compare)) {
        std::array<int, 3> positions{-1, -1, -1};
        // A member whose name is not listed, or a missing member, leaves its position at -1.
        for (const Parameter* member : compare->GetParamList())
            for (int m = 0; m < 3; ++m)
                if (member && member->GetName() == CompareMembers[m])
                    positions[size_t(m)] = ItemPosition(*member, ReadDialogValue(*member).actual);
        c.compare->clear();
        c.compare->setEnabled(false);
        // Each position must be 0, 1 or 2, the three captions the list can show. Any member
        // outside this range marks the panel as an error and leaves the list empty and disabled.
        const bool valid = std::all_of(positions.begin(), positions.end(), [](int p) { return p >= 0 && p <= 2; });
        if (!valid) {
            ShowMarker(StateError, c.comparePanel, box);
            return;
        }
        // The list shows a choice only when the three positions agree. For example, {1, 1, 1}
        // selects the second caption and enables the list, while {1, 0, 1} leaves it empty and
        // disabled.
        if (positions[0] == positions[1] && positions[1] == positions[2]) {
            plat::RunGuarded([&] {
                for (const char* key : {"gr_cfg_page_ref_code_cmp_mode_none", "gr_cfg_page_ref_code_cmp_mode_equal",
                                        "gr_cfg_page_ref_code_cmp_mode_not_equal"})
                    c.compare->addItem(LangText("GR_CFG_MAIN_WINDOW", key));
                ShowComboIndex(c.compare, positions[0]);
                c.compare->setEnabled(true);
            });
        }
        // Any comparison differs from reading without one; a mixed one only the dialog can make.
        const bool none = positions[0] == 0 && positions[1] == 0 && positions[2] == 0;
        // {0, 0, 0} is unmarked. {1, 1, 1} and {1, 0, 1} are both marked as differing.
        ShowMarker(none ? 0 : StateDiffers, c.comparePanel, box);
    }
}

void TDXR14ReferenceCodePage::DisplayReferenceCodePropertyStateExecute()
{
    try {
        // The states of all found records are OR-ed together, so one error or difference marks the
        // button. Paths not present in the configuration add nothing.
        std::uint8_t state = 0;
        const VlCfgConfigLayout::ParamList& roots = CfgValueSource::Current().RootParameters();
        for (const char* path : TGraphicConfigDXR14ReferenceCodePropertyForm::RecordPaths())
            if (const Parameter* member = FindExactPath(roots, std::string("REFERENCE_CODE.") + path))
                state |= ValueState(ReadDialogValue(*member));
        ShowMarker(state, ReferenceCodePropertyErrorPanel, ReferenceCodeGroupBox);
    } catch (...) {
        // The mark stays as it was.
    }
}

void TDXR14ReferenceCodePage::PaintReferenceCodeLogicExecute()
{
    plat::Canvas& c = ReferenceCodeImage->canvas();
    // The picture is cleared to the group box's own background so that it blends with the panels
    // drawn on top of it.
    const QColor background = ReferenceCodeGroupBox->palette().color(QPalette::Window);
    c.brush = {background, plat::BrushStyle::Solid};
    c.pen = {Qt::black, 1};
    c.fontColor = Qt::black;
    c.FillRect(0, 0, c.Width(), c.Height());
    TReferenceCodeLogicInput in;
    // The logic painter lines up its wires with the live panel and label geometry, so moving a
    // control moves its lines too.
    in.code1Type = Codes[0].typePanel.panel->geometry();
    in.code1Info = Codes[0].infoPanel.panel->geometry();
    in.code2Type = Codes[1].typePanel.panel->geometry();
    in.code2Info = Codes[1].infoPanel.panel->geometry();
    in.compare1 = Codes[0].comparePanel.panel->geometry();
    in.compare2 = Codes[1].comparePanel.panel->geometry();
    in.code1LabelWidth = Codes[0].label->width();
    in.decodeResultWidth = ReferenceCodeDecodeResultLanel->width();
    in.switch1 = ReferenceCodeSwitch1->geometry();
    in.switch2 = ReferenceCodeSwitch2->geometry();
    // If the SWITCHES parameter is missing or reading it fails, the routing keeps its default
    // value.
    plat::RunGuarded([&] {
        if (const Parameter* switches =
                FindExactPath(CfgValueSource::Current().RootParameters(), "REFERENCE_CODE.OUTPUT_MODE.SWITCHES"))
            in.routing = ReadDialogValue(*switches).actual;
    });
    // Switch visibility changes only when the painter returns a result. Otherwise both pictures
    // keep their current visibility.
    if (const std::optional<TSwitchPictures> shown = PaintReferenceCodeLogic(c, in)) {
        ReferenceCodeSwitch1->setVisible(shown->switch1);
        ReferenceCodeSwitch2->setVisible(shown->switch2);
    }
    for (auto [picture, key] :
         {std::pair{ReferenceCodeSwitch1, "switch.switch0"}, std::pair{ReferenceCodeSwitch2, "switch.switch1"}}) {
        // Only pictures visible within the group box are redrawn. The border is drawn one pixel
        // inside the canvas edge.
        if (!picture->isVisibleTo(ReferenceCodeGroupBox))
            continue;
        plat::Canvas& s = picture->canvas();
        s.brush = {background, plat::BrushStyle::Solid};
        s.pen = {Qt::black, 1};
        s.fontColor = Qt::black;
        s.FillRect(0, 0, s.Width(), s.Height());
        s.Rectangle(0, 0, s.Width() - 1, s.Height() - 1);
        if (LangTextsExist())
            PaintBoxCaption(s, QRect(3, 3, s.Width() - 6, s.Height() - 6), LangText("CONFIGURATION", key));
    }
}

void TDXR14ReferenceCodePage::DisplayReferenceCodePropertyPageExecute()
{
    using Dialog = TGraphicConfigDXR14ReferenceCodePropertyForm;
    ListDialogClass<Dialog>();
    // The parameter pointers are filled by the load step and read by the commit step. Records
    // whose path is not found stay null.
    std::array<const Parameter*, Dialog::RecordCount> parameters{};
    OpenDialog([this] { return new Dialog(Sheet()->window()); },
               [&](QDialog& d) {
                   auto& dialog = static_cast<Dialog&>(d);
                   const VlCfgConfigLayout::ParamList& roots = CfgValueSource::Current().RootParameters();
                   const auto records = dialog.Records();
                   // Records and paths share their index. Record r is loaded from REFERENCE_CODE
                   // plus the r-th path.
                   for (int r = 0; r < Dialog::RecordCount; ++r)
                       if (const Parameter* member = FindExactPath(roots, std::string("REFERENCE_CODE.") +
                                                                              Dialog::RecordPaths()[size_t(r)])) {
                           *records[size_t(r)] = ReadDialogValue(*member);
                           parameters[size_t(r)] = member;
                       }
               },
               [&](QDialog& d) {
                   // Content before type and length per code, then the routing and the don't-care settings.
                   CommitRecords(parameters, static_cast<Dialog&>(d).Records(), {1, 0, 2, 4, 3, 5, 8, 6, 7});
               });
}

void TDXR14ReferenceCodePage::ChangeReferenceCodeParameterExecute(QObject* sender)
{
    // The loop continues after a match, but each sender equals at most one control.
    for (const Code& c : Codes) {
        if (sender == c.type) {
            const Parameter* type = ParameterTag(c.type);
            std::int32_t value = 0;
            // The shown caption is mapped back to its selection value. Nothing is committed if no
            // selection item has that caption.
            if (type && SelectionValueOfCaption(*type, c.type->currentText().toLatin1().toStdString(), value))
                CommitParameterValue(*type, std::to_string(value), true);
        } else if (sender == c.info) {
            // The text is committed as Latin-1, matching how DisplayCode shows it.
            CommitTagged(c.info, c.info->text().toLatin1().toStdString(), true);
        } else if (sender == c.compare) {
            // The list's position sets all three comparisons, redrawn once on the last.
            const Parameter* compare = ParameterTag(c.compare);
            const int position = c.compare->currentIndex();
            // A list without a selection commits nothing. The return leaves the whole handler.
            if (!compare || position < 0)
                return;
            std::vector<TPendingCommit> commits;
            for (const char* name : CompareMembers) {
                const Parameter* member = MemberNamed(compare, name);
                // Each member is given the addition of its own item at that position. For example,
                // position 2 writes the third item's addition of CODE_TYPE, INFO and LENGTH.
                // Members that are missing or have too few items are left unchanged.
                if (member && position < int(member->GetParamList().size()) && member->GetParamList()[size_t(position)])
                    commits.push_back(
                        {member, std::to_string(member->GetParamList()[size_t(position)]->GetAddition())});
            }
            CommitInOrder(commits);
        }
    }
}
