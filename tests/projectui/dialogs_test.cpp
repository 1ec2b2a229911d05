/*
 * Tests the project dialogs against a temporary data root. The new-device dialogs list the
 * standard value files of the chosen model and enable OK only with a name and a version; the
 * new-project dialog proposes a file name per edition and takes a browsed path. The revision
 * viewer shows each modification, the new-section dialog follows its kind, and every name field
 * strips double quotes. Scripted prompts answer file dialogs and record message boxes, so no test
 * waits on a user. Most expected texts are language keys; only the test that loads the English
 * file checks readable wording.
 */
#include "appeditionproject.h"
#include "deviceconfigproject.h"
#include "langreader.h"
#include "qt/treelist.h"
#include "support/qt/scriptedprompts.h"
#include "support/tempdir.h"
#include "tappnewform.h"
#include "tappviewform.h"
#include "tnewdeviceform.h"
#include "tnewdevicekmvform.h"
#include "tnewdevicetq20form.h"
#include "tnewsectionform.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Collects a combo box's item texts in order, for whole-list comparisons.
QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

TEST(NewDeviceDialogTest, ReaderDialogListsVersionsOfTheChosenModel)
{
    testsupport::TempDataRoot root;
    // Only .std files are offered, with either case of extension, shown without it, so notes.txt
    // must not appear.
    root.WriteFile("parastd/dxr51/DXR51V0301.std", "x");
    root.WriteFile("parastd/dxr51/DXR51V0400.STD", "x");
    root.WriteFile("parastd/dxr51/notes.txt", "x");
    root.WriteFile("parastd/dxr19/DXR19A.std", "x");
    root.WriteFile("parastd/dxr19/DXR19V0100.std", "x");

    TNewDeviceForm form;
    form.show();
    // The model group stays hidden and the kind list disabled until a name is typed.
    EXPECT_TRUE(form.NewDeviceDXRGroupBox->isHidden());
    EXPECT_FALSE(form.NewDeviceType->isEnabled());
    form.NewDeviceName->setText("R");
    EXPECT_TRUE(form.NewDeviceType->isEnabled());
    EXPECT_FALSE(form.ButtonOK->isEnabled()); // a name alone is not enough

    form.NewDeviceType->setCurrentIndex(0);
    // Each index set from code is followed by a direct call of the change handler; index 0 shows
    // the reader group, index 1 the NX group.
    form.NewDeviceTypeChange();
    EXPECT_FALSE(form.NewDeviceDXRGroupBox->isHidden());
    EXPECT_TRUE(form.NewDeviceNXGroupBox->isHidden());
    // The first model, DXR 4, has no folder here, so its version list is empty and OK stays off.
    EXPECT_EQ(form.NewDeviceDXRType->currentText(), "DXR   4");
    EXPECT_EQ(form.NewDeviceDXRVersion->count(), 0); // no DXR 4 files
    EXPECT_FALSE(form.ButtonOK->isEnabled());

    form.NewDeviceDXRType->setCurrentIndex(1);
    form.NewDeviceDXRTypeChange();
    // An upper-case extension is stripped as well.
    EXPECT_EQ(Items(form.NewDeviceDXRVersion), (QStringList{"DXR51V0301", "DXR51V0400"}));
    // The first version is preselected, so a name and a model are enough to enable OK.
    EXPECT_EQ(form.NewDeviceDXRVersion->currentIndex(), 0);
    EXPECT_TRUE(form.ButtonOK->isEnabled());
    NewDeviceChoice c = form.Choice();
    EXPECT_EQ(c.deviceClass, kDeviceClassReader);
    // typeCode is the chosen model's code, 0x510 for DXR 51, the same value as kDXR51 in the
    // project tests.
    EXPECT_EQ(c.typeCode, 0x510);
    EXPECT_EQ(c.version, "DXR51V0301");

    // Clearing the name disables the kind and OK; a new name brings back the kind only.
    form.NewDeviceName->clear();
    EXPECT_FALSE(form.NewDeviceType->isEnabled());
    EXPECT_FALSE(form.ButtonOK->isEnabled());
    form.NewDeviceName->setText("R2");
    EXPECT_TRUE(form.NewDeviceType->isEnabled());
    EXPECT_FALSE(form.ButtonOK->isEnabled());

    // Index 9 is DXR 19, whose two files DXR19A and DXR19V0100 are both offered.
    form.NewDeviceDXRType->setCurrentIndex(9);
    form.NewDeviceDXRTypeChange();
    EXPECT_EQ(Items(form.NewDeviceDXRVersion), (QStringList{"DXR19A", "DXR19V0100"}));

    form.NewDeviceType->setCurrentIndex(1);
    form.NewDeviceTypeChange();
    EXPECT_TRUE(form.NewDeviceDXRGroupBox->isHidden());
    EXPECT_FALSE(form.NewDeviceNXGroupBox->isHidden());
    EXPECT_FALSE(form.ButtonOK->isEnabled()); // no NX 81 files
    EXPECT_EQ(form.Choice().deviceClass, kDeviceClassConnectionUnit);
    // The NX kind reports the connection-unit class even when no version can be offered.
    EXPECT_EQ(form.Choice().typeCode, 0xA00);
}

TEST(NewDeviceDialogTest, PositioningAndTq20DialogsFillAtOnce)
{
    testsupport::TempDataRoot root;
    root.WriteFile("parastd/tq20ssi/TQ-20WNSSIV0100.std", "x");

    TNewDeviceTQ20Form tq;
    tq.show();
    EXPECT_EQ(tq.Choice().typeCode, 0x1202); // PB first
    tq.NewDeviceName->setText("T");
    tq.NewDeviceTQ20Type->setCurrentIndex(1);
    // Index 1 is the SSI model; its one file is chosen at once, OK is on and no note is shown.
    tq.NewDeviceModelTypeChange();
    EXPECT_EQ(tq.NewDeviceTQ20Version->currentText(), "TQ-20WNSSIV0100");
    EXPECT_TRUE(tq.ButtonOK->isEnabled());
    EXPECT_TRUE(tq.VersionNote->isHidden());
    EXPECT_EQ(tq.Choice().typeCode, 0x1201);
}

// An empty version list says why and offers no OK, whatever is typed as the name.
TEST(NewDeviceDialogTest, EmptyVersionListSaysWhyAndRefusesOk)
{
    // The English language file makes the note's wording readable to the checks below.
    LangReader texts(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    testsupport::TempDataRoot root;
    root.WriteFile("parastd/kmv47/KMV47V0102.std", "x");
    root.WriteFile("parastd/dxr51/notes.txt", "x");
    const QString data = QString::fromStdString(root.Path());

    TNewDeviceKMVForm kmv;
    kmv.show();
    // With no name the model list is disabled but already on KMV 44, whose absent folder the note
    // explains.
    EXPECT_EQ(kmv.NewDeviceKMVType->currentText(), "KMV   44");
    EXPECT_FALSE(kmv.NewDeviceKMVType->isEnabled());
    EXPECT_FALSE(kmv.ButtonOK->isEnabled());
    EXPECT_FALSE(kmv.VersionNote->isHidden());
    // The note names the full folder with forward slashes only, and the file pattern it looks for.
    EXPECT_TRUE(kmv.VersionNote->text().contains(data + "/parastd/kmv44")) << kmv.VersionNote->text().toStdString();
    EXPECT_TRUE(kmv.VersionNote->text().contains("does not exist"));
    EXPECT_TRUE(kmv.VersionNote->text().contains("KMV44V*.std"));
    EXPECT_FALSE(kmv.VersionNote->text().contains('\\'));
    kmv.NewDeviceName->setText("K");
    EXPECT_TRUE(kmv.NewDeviceKMVType->isEnabled());
    EXPECT_FALSE(kmv.ButtonOK->isEnabled());

    kmv.NewDeviceKMVType->setCurrentIndex(1);
    kmv.NewDeviceModelTypeChange();
    EXPECT_EQ(Items(kmv.NewDeviceKMVVersion), QStringList{"KMV47V0102"});
    EXPECT_TRUE(kmv.VersionNote->isHidden());
    EXPECT_TRUE(kmv.ButtonOK->isEnabled());
    // Unlike the reader dialog, clearing and retyping the name keeps OK on, since model and
    // version stay chosen.
    kmv.NewDeviceName->clear();
    kmv.NewDeviceName->setText("K2");
    EXPECT_TRUE(kmv.ButtonOK->isEnabled());
    EXPECT_EQ(kmv.Choice().typeCode, 0x471);

    // The reader dialog: a folder without a matching file, then no kind chosen at the next showing.
    TNewDeviceForm reader;
    reader.show();
    reader.NewDeviceName->setText("R");
    reader.NewDeviceType->setCurrentIndex(0);
    reader.NewDeviceTypeChange();
    reader.NewDeviceDXRType->setCurrentIndex(1);
    reader.NewDeviceDXRTypeChange();
    // The dxr51 folder exists but holds only notes.txt, so the note now says it holds no standard
    // value file.
    EXPECT_FALSE(reader.ButtonOK->isEnabled());
    EXPECT_FALSE(reader.VersionNote->isHidden());
    EXPECT_TRUE(reader.VersionNote->text().contains(data + "/parastd/dxr51"));
    EXPECT_TRUE(reader.VersionNote->text().contains("holds no standard value file"));
    // Hiding and showing again resets the dialog: no kind is chosen and the note is hidden.
    reader.hide();
    reader.show();
    EXPECT_TRUE(reader.VersionNote->isHidden());
}

TEST(AppNewFormTest, ProposesTheEditionsNameAndTakesABrowsedPath)
{
    testsupport::TempDir folder;
    testsupport::ScriptedPrompts prompts;
    TAppNewForm form;
    // Edition 2 proposes Noname.KCT and uses the KMV filter in its file dialog.
    form.SetEdition(2);
    form.show();
    EXPECT_EQ(form.AppFileName->text(), "Noname.KCT");
    EXPECT_EQ(form.AppProjectPath->text(), QDir::currentPath());
    EXPECT_TRUE(form.AppProjectName->text().isEmpty());
    EXPECT_FALSE(form.ButtonOK->isEnabled());

    form.AppProjectName->setText("P");
    EXPECT_TRUE(form.ButtonOK->isEnabled());
    // An empty file name disables OK and the project name field; typing a file name brings OK
    // back.
    form.AppFileName->clear();
    EXPECT_FALSE(form.ButtonOK->isEnabled());
    EXPECT_FALSE(form.AppProjectName->isEnabled());
    form.AppFileName->setText("x");
    EXPECT_TRUE(form.ButtonOK->isEnabled());

    QString chosen = QString::fromStdString(folder / "plant.KCT");
    // The scripted prompt answers the next file request, and the browse button splits the answer
    // into folder and file name.
    prompts.AnswerFile(chosen);
    form.AppProjectNameButtonClick();
    EXPECT_EQ(form.AppFileName->text(), "plant.KCT");
    EXPECT_EQ(form.AppProjectPath->text(), QString::fromStdString(folder.Path()));
    EXPECT_EQ(form.BrowsedPath(), chosen);
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    // The request asks before overwriting and carries the edition's filter as name|pattern.
    EXPECT_TRUE(prompts.fileRequests[0].askOverwrite);
    EXPECT_EQ(prompts.fileRequests[0].filter, "KMV Configuration Tool|*.KCT");

    // Save As runs the same file dialog before any showing, with the toolkit's own caption.
    TAppNewForm unshown;
    prompts.AnswerFile(chosen);
    EXPECT_EQ(unshown.RunSaveDialog("plant.KCT"), chosen);
    EXPECT_EQ(prompts.fileRequests.back().title, "");

    form.hide();
    form.show(); // every showing starts afresh
    EXPECT_EQ(form.AppFileName->text(), "Noname.KCT");
    EXPECT_TRUE(form.AppProjectName->text().isEmpty());
}

TEST(AppViewFormTest, ShowsHeaderAndEveryRevision)
{
    // The header is by creator with description first and declares three revisions, each a brace
    // record of user, date, time, version and comment.
    std::istringstream text(
        "{ 11100000 ffffffff 00010001 00000000 00000000 00000000 \"creator\" 14.Dec.2026 21:05:09 01.00 "
        "\"first\" 00000003 \n"
        "{ \"ann\" 14.Dec.2026 21:07:30 01.00 \"one\" } \n"
        "{ \"bob\" 15.Dec.2026 08:00:00 01.01 \"two\" } \n"
        "{ \"cid\" 16.Dec.2026 09:30:00 01.02 \"three\" } \n"
        "[MAIN_PROJECT] 00000000\n{\n}\n} ");
    AppDXRConfigTool project(text);
    ASSERT_EQ(project.GetModificationCount(), 3u);

    TAppViewForm form;
    form.SetProject(&project);
    form.show();
    plat::TreeList& tree = *form.SftTree;
    // One project row with the three revisions under it; row 2 is the second revision, labelled
    // with its version 01.01.
    ASSERT_EQ(tree.Count(), 4);
    EXPECT_EQ(tree.CellText(0, 0), "label_prj");
    EXPECT_EQ(tree.CellText(2, 0), "label_revision  01.01");
    EXPECT_EQ(tree.Parent(3), 0);
    // Before any caret change the fields show the header's creator.
    EXPECT_EQ(form.ApplicationHistoryGroupBoxUser->text(), "creator");

    // Caret row 2 shows bob's revision; row 0 goes back to the header, whose description is first.
    form.SftTreeCaretChange(2);
    EXPECT_EQ(form.ApplicationHistoryGroupBoxUser->text(), "bob");
    EXPECT_EQ(form.ApplicationHistoryGroupBoxDate->text(), "15.Dec.2026");
    EXPECT_EQ(form.ApplicationHistoryGroupBoxTime->text(), "08:00:00");
    EXPECT_EQ(form.ApplicationHistoryGroupBoxDescription->toPlainText(), "two");
    form.SftTreeCaretChange(0);
    EXPECT_EQ(form.ApplicationHistoryGroupBoxDescription->toPlainText(), "first");
}

} // namespace

namespace {

TEST(NewSectionFormTest, TextsFollowTheKindAndAnyNameCounts)
{
    TNewSectionForm form;
    struct Case {
        uint32_t kind;
        const char* caption;
        const char* label;
    } cases[] = {{MULTINET, "label_new_sec_multinet", "label_sec_name_multinet"},
                 {DAISY_CHAIN, "label_new_sec_d_chain", "label_sec_name_d_chain"},
                 {PROJECT, "label_new_sec_sub_prj", "label_sec_name_sub_prj"}};
    for (const Case& c : cases) {
        // SetTag before show picks the caption and label key for the kind; each showing starts
        // with an empty name and OK off.
        form.SetTag(c.kind);
        form.show();
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(form.NewSectionTypLabel->text(), c.label);
        EXPECT_TRUE(form.NewSectionName->text().isEmpty());
        EXPECT_FALSE(form.ButtonOK->isEnabled());
        form.NewSectionName->setText(" "); // a blank is a name
        EXPECT_TRUE(form.ButtonOK->isEnabled());
        form.hide();
    }
}

} // namespace

namespace {

// Every name field of the project dialogs: a typed or pasted double quote is taken out with a
// message, the caret where it was; a version file whose name holds one is not offered.
TEST(ProjectNameFieldsTest, DoubleQuotesAreRefusedAsTheyAreTyped)
{
    testsupport::ScriptedPrompts prompts;
    testsupport::TempDataRoot root;
    root.WriteFile("parastd/tq20ssi/TQ-20WNSSIV0100.std", "x");
    // A version file whose name holds a double quote is left out of the list.
    root.WriteFile("parastd/tq20ssi/TQ-20WNSSIV\"1.std", "x");

    TNewDeviceTQ20Form device;
    device.show();
    device.NewDeviceTQ20Type->setCurrentIndex(1);
    device.NewDeviceModelTypeChange();
    EXPECT_EQ(Items(device.NewDeviceTQ20Version), QStringList{"TQ-20WNSSIV0100"});
    TNewSectionForm section;
    section.SetTag(MULTINET);
    section.show();
    TAppNewForm project;
    project.show();
    // Each field gets the same keys; the quote is dropped, the caret ends at 5 after Gate4, and a
    // warning message is recorded.
    for (QLineEdit* edit : {device.NewDeviceName, section.NewSectionName, project.AppProjectName}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->clear();
        QTest::keyClicks(edit, "Gate\"4");
        EXPECT_EQ(edit->text(), "Gate4");
        EXPECT_EQ(edit->cursorPosition(), 5);
        ASSERT_FALSE(prompts.messages.empty());
        EXPECT_EQ(prompts.messages.back().text, "warning.prj_name_double_quote");
        EXPECT_EQ(prompts.messages.back().icon, plat::MessageIcon::Warning);
    }
    // The stripped names still count, so OK is on in the device and section dialogs.
    EXPECT_TRUE(device.ButtonOK->isEnabled());
    EXPECT_TRUE(section.ButtonOK->isEnabled());
    const size_t asked = prompts.messages.size();
    // Setting a text with two quotes strips both but raises only one message.
    project.AppProjectDescription->setPlainText("Line \"4\"");
    EXPECT_EQ(project.AppProjectDescription->toPlainText(), "Line 4");
    EXPECT_EQ(prompts.messages.size(), asked + 1);
}

} // namespace
