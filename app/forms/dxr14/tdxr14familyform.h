#pragma once

// The frame of the older-generation reader forms (DXR 14, DXR 70/71): the page classes under a
// model's profile in one page control of wrapping tabs, each page bound to the layout's parameters by
// exact names at every initialisation and redrawn by the changed parameter's path. A model without
// the oscillating mirror has no such page.

#include "dxr14pages.h"
#include "tgraphicconfigformbase.h"

#include <QSize>

#include <string>
#include <vector>

class TFormPage;

// What a model's form is called and which pages it has.
struct TDXR14FormModel {
    const char* objectName = "";
    // The window title's key in section GR_CFG_MAIN_WINDOW.
    const char* titleKey = "";
    const TDXR14Profile* profile = nullptr;
    bool oscilatedMirror = false;
};

class TDXR14FamilyForm : public TGraphicConfigFormBase {
    Q_OBJECT
public:
    static constexpr QSize PageControlSize{560, 401};

    QTabWidget* GraphicConfigPageControl;
    const TDXR14Pages& Pages() const { return pages_; }
    // The pages in tab order; a page the model lacks is not among them.
    std::vector<TFormPage*> PageList() const override;

    void RefreshPagesForChangedParameter(std::string path) override;

protected:
    TDXR14FamilyForm(const TDXR14FormModel& model, QWidget* parent);

    void InitLanguageExecute(QObject* sender) override;
    void RefreshAndDisplayGUIWithGivenParameterExecute(QObject* sender) override;

private:
    TDXR14FormModel model_;
    TDXR14Pages pages_;
};
