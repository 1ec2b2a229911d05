#pragma once

// The graphical form of the DXR 51 reader (device type 0x510). The frame only composes: it holds
// the page control with the seven pages of the DXR 5x/6x family, runs their initialisation and
// displays in the form's order and routes a changed parameter path to the pages it touches.
//
// How a page plugs in: a page is a TFormPage subclass in its own file pair (app/forms/dxr5x). Its
// constructor builds its widgets on its tab sheet and fills its caption and binding tables; the
// frame calls InitLanguage and InitComponent at every initialisation, the page's display entries in
// the full redisplay, and the page's RefreshSection for a changed path below the page's key. A
// page reaches its neighbours through the TDXR5xPages it is given. Everything else of a page (its
// pictures, menus, drag arrows, dialogs) stays inside the page.

#include "dxr5xpages.h"
#include "tgraphicconfigformbase.h"

#include <cstdint>

class TGraphicConfigDXR51Form : public TGraphicConfigFormBase {
    Q_OBJECT
public:
    static constexpr std::uint16_t TypeCode = 0x510;

    explicit TGraphicConfigDXR51Form(QWidget* parent = nullptr, const TDXR5xPageFactory& factory = {});

    QTabWidget* GraphicConfigPageControl;
    const TDXR5xPages& Pages() const { return pages_; }

    void RefreshPagesForChangedParameter(std::string path) override;

protected:
    void InitLanguageExecute(QObject* sender) override;
    void InitComponentExecute(QObject* sender) override;
    void InitComponentWidthParametersExecute(QObject* sender) override;
    void RefreshAndDisplayGUIWithGivenParameterExecute(QObject* sender) override;

private:
    TDXR5xPages pages_;
};

// The form class of type code 0x510 for the graphical configuration manager.
void RegisterDXR51FormClass();
