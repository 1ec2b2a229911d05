#pragma once

// What every new-device dialog shares: the name group, the buttons, the model groups, what it
// hands to the new-device command, and the version search.

#include "tdialogbase.h"
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct NewDeviceChoice {
    uint32_t deviceClass = 0;
    int typeCode = 0;
    std::string name;
    std::string version;
};

class NewDeviceDialog : public TDialogBase {
    Q_OBJECT
public:
    explicit NewDeviceDialog(QWidget* parent);
    // Read after the dialog ended with OK.
    virtual NewDeviceChoice Choice() const = 0;
    // Resets the dialog and sets its texts; runs on every showing.
    virtual void FormShow() = 0;

    QGroupBox* NewDeviceNameTypeGroupBox;
    QLabel* NewDeviceNameLabel;
    QLineEdit* NewDeviceName;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    // Says why the shown version list is empty; hidden while it has entries.
    QLabel* VersionNote;

protected:
    // A group of a model list and its version list, hidden or not.
    struct ModelGroup {
        QGroupBox* box;
        QLabel* typeLabel;
        QComboBox* type;
        QLabel* versionLabel;
        QComboBox* version;
    };
    ModelGroup MakeModelGroup(const QString& prefix, const QStringList& models);
    // Lays out the name group, the model groups and the buttons.
    void Arrange(std::initializer_list<QGroupBox*> groups);
    // Caption, name label and buttons.
    void SetCommonTexts();
    void showEvent(QShowEvent* event) override;
    // Fills a version list from a pattern (none for null) and says in VersionNote why it stays
    // empty; false then, or when the search failed.
    bool FillVersions(QComboBox* list, const char* pattern);
    // No version list to show (no kind chosen yet): no note either.
    void HideVersionNote();

    QFormLayout* nameForm_;
};

// The versions a search pattern such as ".\parastd\dxr51\DXR51V*.std" finds: each file name up to
// its ".std", in either letter case. Throws when the folder cannot be searched.
QStringList DeviceVersions(const char* pattern);

// The new-device dialog of the edition: reader (1), positioning (2) or TQ20 (3).
std::unique_ptr<NewDeviceDialog> MakeNewDeviceDialog(int edition, QWidget* parent);
