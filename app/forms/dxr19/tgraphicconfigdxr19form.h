#pragma once

// The graphical form of the DXR 19 reader (type code 0x190) and its QAV variant (0x191): one class
// for both, told at construction which one it shows. The frame composes the twelve pages, runs
// their initialisation and displays in the form's order and routes a changed parameter path to the
// pages it touches.

#include "dxr19pages.h"
#include "tgraphicconfigformbase.h"

#include <vector>

class TFormPage;

class TGraphicConfigDXR19Form : public TGraphicConfigFormBase {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR19Form(QWidget* parent = nullptr, std::uint16_t typeCode = DXR19TypeCode,
                                     const TDXR19PageFactory& factory = {});

    // With two rows of tabs.
    static constexpr QSize PageControlSize{560, 401};

    QTabWidget* GraphicConfigPageControl;
    const TDXR19Pages& Pages() const { return pages_; }
    std::uint16_t TypeCode() const { return pages_.typeCode; }
    // The pages in tab order.
    std::vector<TFormPage*> PageList() const override;

    void RefreshPagesForChangedParameter(std::string path) override;

protected:
    void InitLanguageExecute(QObject* sender) override;
    void InitComponentExecute(QObject* sender) override;
    void RefreshAndDisplayGUIWithGivenParameterExecute(QObject* sender) override;

private:
    TDXR19Pages pages_;
};

// The form class of type codes 0x190 and 0x191 for the graphical configuration manager.
void RegisterDXR19FormClass();
