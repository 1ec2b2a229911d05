#pragma once

// The frame the DXR 5x/6x forms share. A model's form only composes: its constructor makes the pages
// the model has, in tab order, with the model's options, and it names its window caption. This frame
// holds the page control, runs the pages' captions, bindings and displays in the family's order and
// routes a changed parameter path to the pages it touches.
//
// How a page plugs in: a page is a TFormPage subclass in its own file pair. Its constructor builds
// its widgets on its tab sheet and fills its caption and binding tables; the frame calls
// InitLanguage and InitComponent at every initialisation, the page's display entries in the full
// redisplay, and the page's RefreshSection for a changed path below the page's key. A page reaches
// its neighbours through the TDXR5xPages it is given.

#include "devicegraphicalconfigurationmanager.h"
#include "dxr5xpages.h"
#include "refreshdispatch.h"
#include "tgraphicconfigformbase.h"

class QTabWidget;

class TDXR5xForm : public TGraphicConfigFormBase {
    Q_OBJECT
public:
    QTabWidget* GraphicConfigPageControl;
    const TDXR5xPages& Pages() const { return pages_; }

    // Every section of Sections() whose key the path contains, in table order.
    void RefreshPagesForChangedParameter(std::string path) override;

protected:
    // The frame of 585 x 659 with its page control of 560 x 401; captionKey names the window caption
    // in "GR_CFG_MAIN_WINDOW".
    TDXR5xForm(QWidget* parent, const char* objectName, const char* captionKey);

    // Once the pages are made: every tab without a picture, the first one shown.
    void PagesMade();

    void InitLanguageExecute(QObject* sender) override;
    void InitComponentExecute(QObject* sender) override;
    void InitComponentWidthParametersExecute(QObject* sender) override;
    // Decode, Output, Sensor, Control, the host interfaces, Reference code, Laser, then each switch
    // page with its compact layout.
    void RefreshAndDisplayGUIWithGivenParameterExecute(QObject* sender) override;

    // What a changed path redraws: a section per page the model has, in the family's order.
    virtual TRefreshTable Sections() const;

    TDXR5xPages pages_;

private:
    const char* captionKey_;
};

// Registers Form (with its TypeCode) as the form of its type code for the graphical configuration
// manager.
template <class Form>
void RegisterDXR5xFormClass()
{
    DeviceGraphicalConfigurationManager::RegisterFormClass(
        Form::TypeCode, [](QWidget* parent) -> TGraphicConfigFormBase* { return new Form(parent); });
}
