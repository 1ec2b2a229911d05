/*
 * Registers every graphical form class. It also gives the forms a host that reads sizes, colours,
 * images, tool pages and MDI child names from the global MainForm. Each host method falls back
 * without a main window: an empty size, zero, an empty list, an invalid colour, null, or doing
 * nothing. RegisterGraphicalForms installs one host and then the factories by type code, including
 * one per positioning model that KMVFormModel knows.
 */
#include "graphicalforms.h"

#include "formhost.h"
#include "kmvformmodel.h"
#include "tgraphicconfigdxr14form.h"
#include "tgraphicconfigdxr19form.h"
#include "tgraphicconfigdxr51form.h"
#include "tgraphicconfigdxr52form.h"
#include "tgraphicconfigdxr61form.h"
#include "tgraphicconfigdxr62form.h"
#include "tgraphicconfigdxr64form.h"
#include "tgraphicconfigdxr70form.h"
#include "tgraphicconfigkmvform.h"
#include "tgraphicconfignx81form.h"
#include "tgraphicconfignx90form.h"
#include "tmainform.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace {

// The forms' host over the main window's published members; without a main window the forms keep
// their size and the defaults.
class MainFormHost : public TFormHost {
public:
    QSize MainWindowSize() const override { return MainForm ? MainForm->size() : QSize(); }
    int ToolBarHeight() const override { return MainForm && MainForm->ToolBar1 ? MainForm->ToolBar1->height() : 0; }
    int ProjectBarWidth() const override
    {
        return MainForm && MainForm->ProjectBar ? MainForm->ProjectBar->width() : 0;
    }
    void ShowToolPage(ToolPage page) override
    {
        // Page already returns null when there is no main window, so MainForm exists past this
        // check.
        QWidget* sheet = Page(page);
        if (!sheet || !MainForm->PageControlTools)
            return;
        // Set directly: the tool page change handler does not run.
        const QSignalBlocker quiet(MainForm->PageControlTools);
        MainForm->PageControlTools->setCurrentWidget(sheet);
    }
    void SetToolPageEnabled(ToolPage page, bool enabled) override
    {
        if (QWidget* sheet = Page(page))
            sheet->setEnabled(enabled);
    }
    void PageControlToolsChange() override
    {
        if (MainForm)
            MainForm->PageControlToolsChange();
    }
    std::vector<QString> MdiChildNames() const override
    {
        std::vector<QString> names;
        // Names follow creation order. A sub-window without a widget contributes an empty name, so
        // the list keeps one entry per sub-window.
        if (MainForm && MainForm->MdiClient)
            for (QMdiSubWindow* sub : MainForm->MdiClient->subWindowList(QMdiArea::CreationOrder))
                names.push_back(sub->widget() ? sub->widget()->objectName() : QString());
        return names;
    }
    // Each colour is kept on a label of the main window and read with TMainForm::LabelColor. A
    // missing label gives an invalid colour.
    QColor ColourOf(ColourRole role) const override
    {
        if (!MainForm)
            return QColor();
        QLabel* label = nullptr;
        switch (role) {
        case ColourRole::ErrorPanel:
            label = MainForm->DefineProjectErrorPanelColor;
            break;
        case ColourRole::StandardPanel:
            label = MainForm->DefineProjectStandardPanelColor;
            break;
        case ColourRole::PaintGeneral:
            label = MainForm->DefineProjectPaintGeneralColor;
            break;
        case ColourRole::PaintDisable:
            label = MainForm->DefineProjectPaintDisableColor;
            break;
        case ColourRole::PaintSignal:
            label = MainForm->DefineProjectPaintSignalColor;
            break;
        case ColourRole::PaintSignalInvert:
            label = MainForm->DefineProjectPaintSignalInvertColor;
            break;
        }
        return label ? TMainForm::LabelColor(label) : QColor();
    }
    const plat::ImageList* GeneralImageList() const override
    {
        return MainForm ? MainForm->DefineProjectGeneralImageList : nullptr;
    }

private:
    // Any page other than Graphic and Tree maps to the terminal page.
    static QWidget* Page(ToolPage page)
    {
        if (!MainForm)
            return nullptr;
        switch (page) {
        case ToolPage::Graphic:
            return MainForm->PageControlGraphikConfiguration;
        case ToolPage::Tree:
            return MainForm->PageControlTreeConfiguration;
        default:
            return MainForm->PageControlTerminal;
        }
    }
};

} // namespace

void RegisterGraphicalForms()
{
    // The static host lives as long as the program, so the pointer handed to SetCurrent stays
    // valid.
    static MainFormHost host;
    TFormHost::SetCurrent(&host);
    RegisterDXR51FormClass();
    RegisterDXR52FormClass();
    RegisterDXR61FormClass();
    RegisterDXR62FormClass();
    RegisterDXR64FormClass();
    RegisterDXR14FormClass();
    RegisterDXR70FormClass();
    RegisterNX81FormClass();
    RegisterNX90FormClass();
    // One class serves the four positioning models, named as the main window knows their forms.
    for (const std::uint16_t code : KMVFormTypeCodes)
        if (std::optional<TKMVFormModel> model = KMVFormModel(code)) {
            // A type code for which KMVFormModel gives nothing is skipped. Each model that exists
            // gets its name before it is registered.
            model->objectName = TMainForm::GraphicFormName(code);
            RegisterKMVFormClass(*model);
        }
    RegisterDXR19FormClass();
}
