#pragma once

// The Reference code page of the older-generation reader forms: for each of the two reference codes
// its code type, its content and one comparison setting for type, content and length together; the
// picture of how the comparison results reach the switches; the properties dialog for the detailed
// comparison modes, the don't-care settings and the routing.

#include "dxr14pages.h"
#include "tformpage.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDXR14ReferenceCodePage : public TFormPage {
    Q_OBJECT
public:
    struct Code {
        QLabel* label = nullptr;
        QLabel* typeLabel = nullptr;
        QLabel* infoLabel = nullptr;
        QLabel* compareLabel = nullptr;
        QComboBox* type = nullptr;
        TStateMarker typePanel;
        QLineEdit* info = nullptr;
        TStateMarker infoPanel;
        QComboBox* compare = nullptr;
        TStateMarker comparePanel;
    };

    TDXR14ReferenceCodePage(TGraphicConfigFormBase& form, const TDXR14Pages& pages);

    QGroupBox* ReferenceCodeGroupBox;
    plat::PictureWidget* ReferenceCodeImage;
    // Reference code 1 and 2 (ReferenceCode1CodeType ...).
    std::array<Code, 2> Codes;
    QLabel* ReferenceCodeDecodeResultLanel;
    plat::PictureWidget* ReferenceCodeSwitch1;
    plat::PictureWidget* ReferenceCodeSwitch2;
    QPushButton* ReferenceCodeProperty;
    TStateMarker ReferenceCodePropertyErrorPanel;

    void DisplayPageReferenceCodeExecute();
    void PaintReferenceCodeLogicExecute();
    void DisplayReferenceCodePropertyStateExecute();
    void DisplayReferenceCodePropertyPageExecute();
    // The user's choice or text on one of the code's controls.
    void ChangeReferenceCodeParameterExecute(QObject* sender);

private:
    void DisplayCode(Code& code);
    const TDXR14Pages& pages_;
};
