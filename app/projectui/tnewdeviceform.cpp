/*
 * Builds the reader edition's new-device dialog on top of NewDeviceDialog: a kind combo for DXR or
 * NX, which is enabled once a name is typed, and one model group per kind, of which at most one is
 * visible. Two model tables map each model combo index to a type code and a version-file search
 * pattern, and the static lookups return 0 or null for an index outside a table. Each user choice
 * of kind or model re-runs GetDeviceVersionFilesExecute. That call fills the visible group's
 * version list through FillVersions and enables OK only when versions were found and a name is
 * present. Choice then reads the kind combo and reports a connection unit for index 1 and a reader
 * for any other index.
 */
#include "tnewdeviceform.h"

#include "deviceconfigproject.h"
#include "langtext.h"
#include "qt/guardedslot.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One model list entry: the text shown in the combo, the type code reported by Choice, and the
// file pattern searched for its versions.
struct Model {
    const char* text;
    int code;
    const char* pattern;
};

// The position in this table is the index in NewDeviceDXRType, so index 0 gives code 0x040 and
// index 10 gives code 0x191.
const Model kReaders[] = {
    {"DXR   4", 0x040, ".\\parastd\\dxr4\\DXR4V*.std"},
    {"DXR   51", 0x510, ".\\parastd\\dxr51\\DXR51V*.std"},
    {"DXR   52", 0x520, ".\\parastd\\dxr52\\DXR52V*.std"},
    {"DXR   61", 0x610, ".\\parastd\\dxr61\\DXR61V*.std"},
    {"DXR   62", 0x620, ".\\parastd\\dxr62\\DXR62V*.std"},
    {"DXR   64", 0x640, ".\\parastd\\dxr64\\DXR64V*.std"},
    {"DXR   70", 0x700, ".\\parastd\\dxr70\\DXR70V*.std"},
    {"DXR   71", 0x710, ".\\parastd\\dxr71\\DXR71V*.std"},
    {"DXR   14", 0x140, ".\\parastd\\dxr14\\DXR14V*.std"},
    {"DXR   19", 0x190, ".\\parastd\\dxr19\\DXR19*.std"},
    {"DXR   19 QAV", 0x191, ".\\parastd\\dxr19qav\\DXR19qav*.std"},
    // The readers without a graphical form, after the others so the indexes above keep their models.
    {"DXR   75", 0x750, ".\\parastd\\dxr75\\DXR75V*.std"},
    {"DXR   304", 0x3040, ".\\parastd\\dxr304\\DXR304V*.std"},
    {"DXR   334", 0x3340, ".\\parastd\\dxr334\\DXR334V*.std"},
    {"DXR   344", 0x3440, ".\\parastd\\dxr344\\DXR344V*.std"},
    {"DXR   344.1", 0x3441, ".\\parastd\\dxr344_1\\DXR3441V*.std"},
};

// The position in this table is the index in NewDeviceNXType: index 0 gives code 0xA00 and index 1
// gives code 0xB00.
const Model kUnits[] = {
    {"NX  81", 0xA00, ".\\parastd\\nx81\\NX81*.std"},
    {"NX  90", 0xB00, ".\\parastd\\nx90\\NX90*.std"},
};

// N is deduced from the array, so adding table entries needs no count to be kept. For example, an
// index of -1 (a combo with nothing selected) or an index of 16 into kReaders yields nullptr.
template <size_t N>
const Model* At(const Model (&models)[N], int index)
{
    return index >= 0 && size_t(index) < N ? &models[index] : nullptr;
}

} // namespace

// A model index outside kReaders yields type code 0 rather than a read past the table.
int TNewDeviceForm::DXRTypeCode(int index)
{
    const Model* m = At(kReaders, index);
    return m ? m->code : 0;
}

int TNewDeviceForm::NXTypeCode(int index)
{
    const Model* m = At(kUnits, index);
    return m ? m->code : 0;
}

// Yields null for an out-of-range index; GetDeviceVersionFilesExecute hands that null to
// FillVersions as it is.
const char* TNewDeviceForm::DXRPattern(int index)
{
    const Model* m = At(kReaders, index);
    return m ? m->pattern : nullptr;
}

const char* TNewDeviceForm::NXPattern(int index)
{
    const Model* m = At(kUnits, index);
    return m ? m->pattern : nullptr;
}

// The kind row joins the base dialog's name form, and both model groups are built from the table
// texts, so each combo's order is its table's order.
TNewDeviceForm::TNewDeviceForm(QWidget* parent) : NewDeviceDialog(parent)
{
    setObjectName("NewDeviceForm");
    NewDeviceTypeLabel = new QLabel("Type", NewDeviceNameTypeGroupBox);
    NewDeviceType = new QComboBox(NewDeviceNameTypeGroupBox);
    NewDeviceType->setObjectName("NewDeviceType");
    // Index 0 is DXR and index 1 is NX; NewDeviceTypeChange and Choice test exactly these indexes.
    NewDeviceType->addItems({"DXR", "NX"});
    // The kind stays disabled until NewDeviceNameChange sees a non-empty name.
    NewDeviceType->setEnabled(false);
    nameForm_->addRow(NewDeviceTypeLabel, NewDeviceType);

    QStringList readers, units;
    for (const Model& m : kReaders)
        readers << m.text;
    for (const Model& m : kUnits)
        units << m.text;
    ModelGroup dxr = MakeModelGroup("NewDeviceDXR", readers);
    NewDeviceDXRGroupBox = dxr.box;
    NewDeviceDXRTypeLabel = dxr.typeLabel;
    NewDeviceDXRType = dxr.type;
    NewDeviceDXRVersionLabel = dxr.versionLabel;
    NewDeviceDXRVersion = dxr.version;
    // Both groups start hidden. GetDeviceVersionFilesExecute decides which version list to fill by
    // which group is not hidden.
    NewDeviceDXRGroupBox->hide();
    ModelGroup nx = MakeModelGroup("NewDeviceNX", units);
    NewDeviceNXGroupBox = nx.box;
    NewDeviceNXTypeLabel = nx.typeLabel;
    NewDeviceNXType = nx.type;
    NewDeviceNXVersionLabel = nx.versionLabel;
    NewDeviceNXVersion = nx.version;
    NewDeviceNXGroupBox->hide();
    Arrange({NewDeviceDXRGroupBox, NewDeviceNXGroupBox});

    // textChanged is emitted for programmatic changes as well, so the clear in FormShow also runs
    // NewDeviceNameChange whenever it changes the text.
    connect(NewDeviceName, &QLineEdit::textChanged, this,
            [this] { plat::RunGuarded([this] { NewDeviceNameChange(); }); });
    // The user's choices only: the lists are also set by the dialog itself.
    connect(NewDeviceType, &QComboBox::activated, this,
            [this] { plat::RunGuarded([this] { NewDeviceTypeChange(); }); });
    connect(NewDeviceDXRType, &QComboBox::activated, this,
            [this] { plat::RunGuarded([this] { NewDeviceDXRTypeChange(); }); });
    connect(NewDeviceNXType, &QComboBox::activated, this,
            [this] { plat::RunGuarded([this] { NewDeviceNXTypeChange(); }); });
}

// Index -1 leaves the kind unselected, and each model combo goes back to its first entry, so a
// later choice of kind starts at model 0.
void TNewDeviceForm::FormShow()
{
    NewDeviceName->clear();
    NewDeviceType->setCurrentIndex(-1);
    NewDeviceNXGroupBox->hide();
    NewDeviceNXType->setCurrentIndex(0);
    NewDeviceDXRGroupBox->hide();
    NewDeviceDXRType->setCurrentIndex(0);
    HideVersionNote();
    const char* section = "DEVICE_NEW";
    SetCommonTexts();
    NewDeviceTypeLabel->setText(LangText(section, "label_dev_type"));
    NewDeviceDXRTypeLabel->setText(LangText(section, "label_dev_dxr_type"));
    NewDeviceDXRVersionLabel->setText(LangText(section, "label_dev_dxr_version"));
    NewDeviceNXTypeLabel->setText(LangText(section, "label_dev_nx_type"));
    NewDeviceNXVersionLabel->setText(LangText(section, "label_dev_nx_version"));
}

// An empty name disables both the kind and OK. A non-empty name only enables the kind and leaves
// OK as the last version fill set it.
void TNewDeviceForm::NewDeviceNameChange()
{
    if (!NewDeviceName->text().isEmpty()) {
        NewDeviceType->setEnabled(true);
    } else {
        NewDeviceType->setEnabled(false);
        ButtonOK->setEnabled(false);
    }
}

// Index 0 shows the DXR group and index 1 shows the NX group. Any other index, such as -1, hides
// both, and the version fill then disables OK.
void TNewDeviceForm::NewDeviceTypeChange()
{
    bool reader = NewDeviceType->currentIndex() == 0;
    NewDeviceDXRGroupBox->setVisible(reader);
    NewDeviceNXGroupBox->setVisible(!reader && NewDeviceType->currentIndex() == 1);
    GetDeviceVersionFilesExecute();
}

// OK is enabled first, but the version fill that follows sets it again from its found-and-named
// result, so that result is what finally decides.
void TNewDeviceForm::NewDeviceDXRTypeChange()
{
    ButtonOK->setEnabled(true);
    GetDeviceVersionFilesExecute();
}

void TNewDeviceForm::NewDeviceNXTypeChange()
{
    ButtonOK->setEnabled(true);
    GetDeviceVersionFilesExecute();
}

// isHidden reports an explicit hide rather than whether the widget is on screen, so the choice of
// list works even before the dialog is shown. The NX check comes second and would win if both
// groups were shown, but NewDeviceTypeChange shows at most one.
void TNewDeviceForm::GetDeviceVersionFilesExecute()
{
    QComboBox* list = nullptr;
    const char* pattern = nullptr;
    if (!NewDeviceDXRGroupBox->isHidden()) {
        list = NewDeviceDXRVersion;
        pattern = DXRPattern(NewDeviceDXRType->currentIndex());
    }
    if (!NewDeviceNXGroupBox->isHidden()) {
        list = NewDeviceNXVersion;
        pattern = NXPattern(NewDeviceNXType->currentIndex());
    }
    // With neither group visible there is no version list to fill, so the note is hidden and OK
    // stays off.
    if (!list) {
        HideVersionNote();
        ButtonOK->setEnabled(false);
        return;
    }
    // The result is read as whether any version was found, and OK also needs a non-empty name.
    bool found = FillVersions(list, pattern);
    ButtonOK->setEnabled(found && !NewDeviceName->text().isEmpty());
}

NewDeviceChoice TNewDeviceForm::Choice() const
{
    NewDeviceChoice c;
    c.name = NewDeviceName->text().toLatin1().toStdString();
    // Only kind index 1 gives a connection unit. Every other index, including -1, gives a reader,
    // and DXRTypeCode yields 0 when the DXR model index is invalid.
    if (NewDeviceType->currentIndex() == 1) {
        c.deviceClass = kDeviceClassConnectionUnit;
        c.typeCode = NXTypeCode(NewDeviceNXType->currentIndex());
        c.version = NewDeviceNXVersion->currentText().toLatin1().toStdString();
    } else {
        c.deviceClass = kDeviceClassReader;
        c.typeCode = DXRTypeCode(NewDeviceDXRType->currentIndex());
        c.version = NewDeviceDXRVersion->currentText().toLatin1().toStdString();
    }
    return c;
}
