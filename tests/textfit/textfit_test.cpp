// Every text the program shows in its pixel-placed windows fits its rectangle in the UI font, in
// each language: every page of every registered graphical form, opened for the devices of the
// sample projects in the running program, the property dialogs the forms open, and the program's
// own dialogs. A text that is cut is listed, unless the exceptions below name it with a reason.
#include "cfgdxrconfigmanager.h"
#include "deviceconfigproject.h"
#include "devicegraphicalconfigurationmanager.h"
#include "deviceselection.h"
#include "dialogopener.h"
#include "editions.h"
#include "graphicalforms.h"
#include "posix/paths.h"
#include "qt/treelist.h"
#include "support/qt/mainwindowfixture.h"
#include "support/qt/textfit.h"
#include "tgraphicconfigformbase.h"
#include "tzeb_cfgbase.h"
#include "uifont.h"

#include <QApplication>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>

namespace {

// Reviewed texts that may stand cut, with the reason.
struct Exception {
    const char* widget; // pattern over the widget's object path
    const char* reason;
};
const std::vector<Exception> kExceptions{};

bool Excepted(const QString& path)
{
    for (const Exception& e : kExceptions)
        if (QRegularExpression(QString::fromLatin1(e.widget)).match(path).hasMatch())
            return true;
    return false;
}

struct Edition {
    const char* title;
    const char* sample; // the sample project the build stages
};
const Edition kEditions[] = {
    {"DXR Configuration Tool", "DEFAULT.DCT"},
    {"TQ20 Configuration Tool", "DEFAULT.TQC"},
    {"KMV Configuration Tool", "DEFAULT.KCT"},
};

struct Language {
    const char* name;
    void (TMainForm::*choose)();
};
const Language kLanguages[] = {
    {"eng", &TMainForm::LanguageEnglishExecute},
    {"de", &TMainForm::LanguageGermanExecute},
    {"fr", &TMainForm::LanguageFranceExecute},
};

// The program's dialogs, each opened the way the user opens it in an edition.
struct ProgramDialog {
    const char* name;
    bool (*shown)(const TMainForm& form); // in this edition and selection; null: always
    std::function<void()> open;
};

bool PositioningEdition(const TMainForm& form)
{
    return form.edition != EDITION_DXR;
}
bool DeviceSelected(const TMainForm& form)
{
    return form.deviceBound;
}

void Trigger(const char* action)
{
    if (QAction* a = MainForm->Action(action); a && a->isEnabled())
        a->trigger();
}

const std::vector<ProgramDialog>& ProgramDialogs()
{
    static const std::vector<ProgramDialog> dialogs{
        {"about", nullptr, [] { Trigger("Info"); }},
        {"communication", nullptr, [] { MainForm->KommunicationOptionsExecute(); }},
        {"projectinformation", nullptr, [] { Trigger("ProjectView"); }},
        {"devicepicture", DeviceSelected, [] { MainForm->DXRPresentationExecute(); }},
        {"viewer", PositioningEdition, [] { Trigger("ViewerValueGraphic"); }},
        {"boot", DeviceSelected,
         [] {
             MainForm->ActivateToolPage(MainForm->PageControlBoot);
             MainForm->PageControlToolsMouseUp();
         }},
        {"terminaloptions", nullptr,
         [] {
             MainForm->ActivateToolPage(MainForm->PageControlTerminal);
             MainForm->PageControlToolsChange();
             MainForm->ForwardToTerminal("TerminalOptionsExecute");
         }},
        {"usercommands", nullptr,
         [] {
             MainForm->ActivateToolPage(MainForm->PageControlTerminal);
             MainForm->PageControlToolsChange();
             MainForm->ForwardToTerminal("TerminalDefineCommandExecute");
         }},
    };
    return dialogs;
}

QString FileStem(const QString& text)
{
    QString stem = text.toLower();
    stem.remove(QRegularExpression("[^a-z0-9]"));
    return stem;
}

class TextFit : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (const char* folder : {"language", "cfg_data", "parastd"})
            std::filesystem::copy(testsupport::BinDir() + "/" + folder, root / folder,
                                  std::filesystem::copy_options::recursive);
        RegisterGraphicalForms();
    }

    // The edition started on its sample project, checked in every language, and ended.
    void CheckEdition(const Edition& edition)
    {
        std::filesystem::copy_file(testsupport::BinDir() + "/" + edition.sample, work / edition.sample);
        Start(edition.title);
        if (MainForm->project) {
            for (const Language& language : kLanguages) {
                (MainForm->*language.choose)();
                Settle();
                CheckForms(language.name);
                CheckToolWindows(language.name);
                CheckProgramDialogs(language.name);
            }
        } else {
            ADD_FAILURE() << edition.sample << " does not open";
        }
        Stop();
    }

    void CheckForms(const char* language)
    {
        for (int row : DeviceRows()) {
            TGraphicConfigFormBase* form = OpenForm(row);
            if (!form)
                continue;
            auto* graphical = MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer();
            openedTypeCodes_.insert(graphical->OpenTypeCode());
            CheckForm(*form, language);
            CheckPropertyDialogs(*form, language);
        }
    }

    // Records the cut texts of a window, the excepted ones left out.
    void Collect(QWidget& window, const QString& where)
    {
        for (const testsupport::CutText& cut : testsupport::CutTexts(window)) {
            const QString path = where + ": " + cut.widget;
            if (!Excepted(cut.widget))
                cuts_.push_back(testsupport::Describe({path, cut.text, cut.needed, cut.room}));
        }
    }

    // Every device of the open project, by its row in the project tree.
    std::vector<int> DeviceRows() const
    {
        std::vector<int> rows;
        plat::TreeList& tree = *MainForm->ProjectTree;
        for (int row = 0; row < tree.Count(); ++row)
            if (tree.ItemData(row) == SINGLE_DEVICE)
                rows.push_back(row);
        return rows;
    }

    // The form of the selected device on the graphic tool page, or null when its model has none.
    TGraphicConfigFormBase* OpenForm(int row)
    {
        MainForm->ProjectTree->SetCaretIndex(row);
        MainForm->ProjektTreeViewCaretChange();
        Settle();
        if (!MainForm->deviceBound || !MainForm->ToolPageShown(MainForm->PageControlGraphikConfiguration))
            return nullptr;
        MainForm->ActivateToolPage(MainForm->PageControlGraphikConfiguration);
        MainForm->PageControlToolsChange();
        Settle();
        auto* graphical = MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer();
        return graphical ? graphical->OpenForm() : nullptr;
    }

    void CheckForm(TGraphicConfigFormBase& form, const char* language)
    {
        QTabWidget* pages = form.PageControl();
        if (!pages) {
            Collect(form, form.objectName());
            return;
        }
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i))
                continue;
            pages->setCurrentIndex(i);
            Settle();
            const QString page = pages->widget(i)->objectName();
            Collect(form, QString("%1 %2 (%3)").arg(form.objectName(), page, language));
            if (QString(language) == "de")
                form.grab().save(QString::fromStdString(testsupport::BinDir()) + "/../firstlook_" +
                                 FileStem(form.objectName()) + "_" + FileStem(page) + ".png");
        }
        pages->setCurrentIndex(0);
        Settle();
    }

    // The property dialogs that open with all their bindings over the form's device; the others are
    // checked for the texts they show here, and once more over a device that binds them.
    void CheckPropertyDialogs(TGraphicConfigFormBase& form, const char* language)
    {
        const auto& classes = PropertyDialogClasses();
        for (size_t i = 0; i < classes.size(); ++i) {
            std::unique_ptr<QDialog> dialog(
                classes[i](form.PageControl() ? form.PageControl()->currentWidget() : &form));
            dialog->show();
            Settle();
            const QList<TZEB_CfgBase*> controls = dialog->findChildren<TZEB_CfgBase*>();
            const VlCfgConfigLayout& layout = CurrentConfigManager()->GetLayout();
            const bool bound = std::all_of(controls.begin(), controls.end(), [&](const TZEB_CfgBase* c) {
                return !c->isVisibleTo(dialog.get()) ||
                       (!c->CmpCfgManName().empty() && layout.FindParameter(c->CmpCfgManName()));
            });
            const QString name = QString::fromLatin1(dialog->metaObject()->className());
            if (bound) {
                boundDialogs_.insert(i);
                if (QString(language) == "de")
                    dialog->grab().save(QString::fromStdString(testsupport::BinDir()) + "/../firstlook_" +
                                        FileStem(name) + ".png");
            }
            Collect(*dialog, QString("%1 over %2 (%3)").arg(name, form.objectName(), language));
            dialog->hide();
        }
    }

    // Opens a dialog and checks every modal window that comes up on the way, each then closed.
    // False when none came.
    bool CheckModal(const std::function<void()>& open, const QString& where)
    {
        QSet<QWidget*> seen;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // A dialog shown before its modal loop runs comes again: it is checked once.
            if (!seen.contains(modal)) {
                seen.insert(modal);
                Collect(*modal, where + " " + QString::fromLatin1(modal->metaObject()->className()));
                if (where.endsWith("(de)"))
                    modal->grab().save(QString::fromStdString(testsupport::BinDir()) + "/../firstlook_" +
                                       FileStem(QString::fromLatin1(modal->metaObject()->className())) + ".png");
            }
            // As the window's close box does; a dialog that keeps itself open a while is hidden, which
            // ends its modal loop all the same.
            modal->close();
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
                dialog->done(QDialog::Rejected);
            if (modal->isVisible())
                modal->hide();
        });
        poll.start();
        open();
        Settle();
        poll.stop();
        return !seen.isEmpty();
    }

    // The tool windows the tool pages open, and the main window around them.
    void CheckToolWindows(const char* language)
    {
        for (QWidget* page : {MainForm->PageControlTerminal, MainForm->PageControlTreeConfiguration}) {
            if (!MainForm->ToolPageShown(page))
                continue;
            MainForm->ActivateToolPage(page);
            MainForm->PageControlToolsChange();
            Settle();
        }
        for (const char* name : {"TerminalForm", "TreeConfigForm"})
            if (QWidget* window = MainForm->FindChildForm(name))
                Collect(*window, QString("%1 (%2)").arg(name, language));
        // The program starts maximised; the smallest screen it is made for.
        MainForm->resize(1024, 768);
        Settle();
        Collect(*MainForm, QString("main window (%1)").arg(language));
    }

    void CheckProgramDialogs(const char* language)
    {
        for (const ProgramDialog& dialog : ProgramDialogs()) {
            if (dialog.shown && !dialog.shown(*MainForm))
                continue;
            EXPECT_TRUE(CheckModal(dialog.open, QString("%1 (%2)").arg(dialog.name, language)))
                << dialog.name << " opened no dialog";
        }
    }

    testsupport::TempDataRoot root;
    std::vector<QString> cuts_;
    std::set<uint16_t> openedTypeCodes_;
    std::set<size_t> boundDialogs_;
};

TEST(UiFont, TheInstalledFaceIsTheOneAskedFor)
{
    const QFont font = UiFont();
    EXPECT_EQ(QFontInfo(font).family(), font.family()) << "the set-up installs the UI font";
    EXPECT_EQ(QFontInfo(font).pixelSize(), font.pixelSize());
}

TEST_F(TextFit, EveryFormPageAndDialogOfEveryEditionInEveryLanguage)
{
    int editions = 0;
    for (const Edition& edition : kEditions)
        if (std::filesystem::exists(testsupport::BinDir() + "/" + edition.sample)) {
            CheckEdition(edition);
            ++editions;
        }
    ASSERT_GT(editions, 0) << "the build stages the sample projects";
    QStringList lines;
    for (const QString& cut : cuts_)
        lines << cut;
    EXPECT_TRUE(cuts_.empty()) << cuts_.size() << " texts do not fit:\n" << lines.join('\n').toStdString();

    // Every registered form was opened, each for a device of a sample project.
    for (uint16_t code : DeviceGraphicalConfigurationManager::RegisteredTypeCodes())
        EXPECT_TRUE(openedTypeCodes_.count(code))
            << "the form of type code 0x" << std::hex << code << " opened for no device of a sample project";
    // A dialog of a model that no sample project holds yet was checked with the captions it shows.
    for (size_t i = 0; i < PropertyDialogClasses().size(); ++i)
        if (!boundDialogs_.count(i)) {
            std::unique_ptr<QDialog> dialog(PropertyDialogClasses()[i](nullptr));
            std::cout << "note: " << dialog->metaObject()->className()
                      << " opened over no sample device with all its parameters bound\n";
        }
}

} // namespace
