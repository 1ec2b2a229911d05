/*
 * Builds a new-device dialog for a single device family, using the family table's control-name
 * prefix, label keys and model list; the model list's order is the type combo's order. A typed
 * name enables the model and version combos. Each showing and each user pick of a model refills
 * the version list through FillVersions, and OK needs both a name and found versions. Choice
 * always reports the reader class, with a type code taken from the table.
 */
#include "tnewdevicemodelform.h"

#include "deviceconfigproject.h"
#include "langtext.h"
#include "qt/guardedslot.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// family_ is a reference, so the Family passed in must outlive the form. The KMV and TQ20 forms
// pass namespace-scope constants.
TNewDeviceModelForm::TNewDeviceModelForm(const Family& family, QWidget* parent)
    : NewDeviceDialog(parent), family_(family)
{
    QString prefix = QString("NewDevice") + family.prefix;
    setObjectName(prefix + "Form");
    QStringList models;
    for (int i = 0; i < family.count; ++i)
        models << family.models[i].text;
    ModelGroup group = MakeModelGroup(prefix, models);
    ModelGroupBox = group.box;
    ModelTypeLabel = group.typeLabel;
    ModelType = group.type;
    ModelVersionLabel = group.versionLabel;
    ModelVersion = group.version;
    // Both combos stay disabled until NewDeviceNameChange sees a name.
    ModelType->setEnabled(false);
    ModelVersion->setEnabled(false);
    Arrange({ModelGroupBox});

    connect(NewDeviceName, &QLineEdit::textChanged, this,
            [this] { plat::RunGuarded([this] { NewDeviceNameChange(); }); });
    connect(ModelType, &QComboBox::activated, this,
            [this] { plat::RunGuarded([this] { NewDeviceModelTypeChange(); }); });
}

void TNewDeviceModelForm::FormShow()
{
    // The clear emits textChanged when the text changes, which disables the combos and OK through
    // NewDeviceNameChange.
    NewDeviceName->clear();
    ModelType->setCurrentIndex(0);
    SetCommonTexts();
    ModelTypeLabel->setText(LangText("DEVICE_NEW", family_.typeKey));
    ModelVersionLabel->setText(LangText("DEVICE_NEW", family_.versionKey));
    // Called directly here, so the versions for model 0 are listed at every showing and not only
    // after the user picks a model.
    NewDeviceModelTypeChange();
}

void TNewDeviceModelForm::NewDeviceNameChange()
{
    bool named = !NewDeviceName->text().isEmpty();
    ModelType->setEnabled(named);
    ModelVersion->setEnabled(named);
    // Without a version there is nothing to create: the note says why.
    ButtonOK->setEnabled(named && ModelVersion->count() > 0);
}

void TNewDeviceModelForm::NewDeviceModelTypeChange()
{
    ButtonOK->setEnabled(true);
    GetDeviceVersionFilesExecute();
}

void TNewDeviceModelForm::GetDeviceVersionFilesExecute()
{
    int index = ModelType->currentIndex();
    // The index is checked against the family count, so -1 or an index past the table gives a null
    // pattern.
    const char* pattern = index >= 0 && index < family_.count ? family_.models[index].pattern : nullptr;
    bool found = FillVersions(ModelVersion, pattern);
    ButtonOK->setEnabled(found && !NewDeviceName->text().isEmpty());
}

NewDeviceChoice TNewDeviceModelForm::Choice() const
{
    NewDeviceChoice c;
    int index = ModelType->currentIndex();
    c.deviceClass = kDeviceClassReader;
    // An out-of-range model index gives type code 0.
    c.typeCode = index >= 0 && index < family_.count ? family_.models[index].code : 0;
    c.name = NewDeviceName->text().toLatin1().toStdString();
    c.version = ModelVersion->currentText().toLatin1().toStdString();
    return c;
}
