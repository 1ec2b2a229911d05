/*
 * Builds the parts every new-device dialog shares and fills version lists from the files found on
 * disk. The constructor lays out the name group, the version note and the button row. Subclasses
 * create their model groups with MakeModelGroup and place them with Arrange, and each showing runs
 * their FormShow, rejecting the dialog when that fails. FillVersions lists what DeviceVersions
 * finds and shows in VersionNote why a list stays empty, resizing the dialog as the note appears
 * or goes.
 */
#include "newdevicedialog.h"

#include "posix/paths.h"
#include "projectnames.h"
#include "qt/guardedslot.h"
#include "tnewdeviceform.h"
#include "tnewdevicekmvform.h"
#include "tnewdevicetq20form.h"

#include "buttontexts.h"
#include "dialogbuttons.h"
#include "langtext.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NewDeviceDialog::NewDeviceDialog(QWidget* parent) : TDialogBase(parent)
{
    setWindowTitle("New device");
    NewDeviceNameTypeGroupBox = new QGroupBox(this);
    NewDeviceNameLabel = new QLabel("Name", NewDeviceNameTypeGroupBox);
    NewDeviceName = new QLineEdit(NewDeviceNameTypeGroupBox);
    NewDeviceName->setObjectName("NewDeviceName");
    RefuseDoubleQuotes(NewDeviceName);
    nameForm_ = new QFormLayout(NewDeviceNameTypeGroupBox);
    nameForm_->addRow(NewDeviceNameLabel, NewDeviceName);
    DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    ButtonOK->setEnabled(false);
    VersionNote = new QLabel(this);
    VersionNote->setObjectName("VersionNote");
    VersionNote->setWordWrap(true);
    VersionNote->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewDeviceNameTypeGroupBox);
    layout->addWidget(VersionNote);
    layout->addLayout(buttons.row);
}

NewDeviceDialog::ModelGroup NewDeviceDialog::MakeModelGroup(const QString& prefix, const QStringList& models)
{
    ModelGroup g;
    g.box = new QGroupBox(this);
    g.box->setObjectName(prefix + "GroupBox");
    g.typeLabel = new QLabel("Type", g.box);
    g.type = new QComboBox(g.box);
    g.type->setObjectName(prefix + "Type");
    g.type->addItems(models);
    g.versionLabel = new QLabel("Version", g.box);
    g.version = new QComboBox(g.box);
    g.version->setObjectName(prefix + "Version");
    auto* form = new QFormLayout(g.box);
    form->addRow(g.typeLabel, g.type);
    form->addRow(g.versionLabel, g.version);
    return g;
}

void NewDeviceDialog::Arrange(std::initializer_list<QGroupBox*> groups)
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // The name group holds index 0, so model groups go in from index 1 in the order given, ahead
    // of the note and the buttons; with two groups the order is name, first, second, note,
    // buttons.
    int at = 1;
    for (QGroupBox* group : groups)
        layout->insertWidget(at++, group);
}

void NewDeviceDialog::SetCommonTexts()
{
    setWindowTitle(LangHeadline("DEVICE_NEW"));
    NewDeviceNameLabel->setText(LangText("DEVICE_NEW", "label_dev_name"));
    SetButtonTexts(ButtonOK, ButtonCancel, ButtonHelp);
}

void NewDeviceDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // When FormShow fails, the guarded run returns false and the dialog is rejected instead of
    // staying open.
    if (!plat::RunGuarded([this] { FormShow(); }))
        reject();
}

QStringList DeviceVersions(const char* pattern)
{
    QStringList versions;
    for (const std::string& file : plat::FindFiles(pattern)) {
        QString name = QString::fromLatin1(file);
        qsizetype dot = name.indexOf(".std", 0, Qt::CaseInsensitive);
        // A version the device record cannot hold is never offered.
        if (IsDeviceText(name))
            versions << (dot < 0 ? QString() : name.left(dot));
    }
    return versions;
}

bool NewDeviceDialog::FillVersions(QComboBox* list, const char* pattern)
{
    list->clear();
    if (!pattern) {
        HideVersionNote();
        return false;
    }
    const std::string spec(pattern);
    // The pattern splits at its last backslash: ".\parastd\dxr51\DXR51V*.std" gives the folder
    // ".\parastd\dxr51" and the files "DXR51V*.std"; without a backslash cut is npos, so both
    // parts are the whole pattern.
    const std::string::size_type cut = spec.find_last_of('\\');
    const QString folder = QString::fromStdString(plat::ResolvePath(spec.substr(0, cut)));
    const QString files = QString::fromStdString(spec.substr(cut + 1));
    const char* why = nullptr;
    try {
        list->addItems(DeviceVersions(pattern));
        // An empty result is told apart by whether the resolved folder exists.
        if (list->count() == 0)
            why = QFileInfo(folder).isDir() ? "label_dev_no_version_file" : "label_dev_no_version_folder";
    } catch (const std::exception&) {
        list->clear();
        why = "label_dev_version_search_failed";
    }
    if (why) {
        VersionNote->setText(LangText("DEVICE_NEW", why).arg(folder, files));
        VersionNote->show();
        // Grow with the note instead of squeezing the lists.
        adjustSize();
        return false;
    }
    HideVersionNote();
    list->setCurrentIndex(0);
    return true;
}

void NewDeviceDialog::HideVersionNote()
{
    // Returning when already hidden keeps adjustSize from resizing the dialog on every refill.
    if (VersionNote->isHidden())
        return;
    VersionNote->hide();
    VersionNote->clear();
    adjustSize();
}

std::unique_ptr<NewDeviceDialog> MakeNewDeviceDialog(int edition, QWidget* parent)
{
    // Editions 2 and 3 get their own forms; any other value gets the reader form.
    if (edition == 2)
        return std::make_unique<TNewDeviceKMVForm>(parent);
    if (edition == 3)
        return std::make_unique<TNewDeviceTQ20Form>(parent);
    return std::make_unique<TNewDeviceForm>(parent);
}
