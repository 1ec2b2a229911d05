#pragma once

// The graphical form of the positioning systems KMV 47 (0x471) and KMV 44 (0x441) and of the TQ20
// SSI (0x1201) and TQ20 PB (0x1202): one class configured by the model of its type code. The frame
// composes the pages in tab order (Control, Logging, Monitoring, Output on the SSI models, Sensor,
// Switch1), runs their initialisation and displays and routes a changed parameter path to the pages
// it touches.

#include "kmvformmodel.h"
#include "kmvpages.h"
#include "tgraphicconfigformbase.h"

class QLabel;
class TFormPage;

namespace plat {
class ImageList;
}

class TGraphicConfigKMVForm : public TGraphicConfigFormBase {
    Q_OBJECT
public:
    TGraphicConfigKMVForm(QWidget* parent, const TKMVFormModel& model, const TKMVPageFactory& factory = {});

    const TKMVFormModel Model;
    QTabWidget* GraphicConfigPageControl;
    // The TQ20 forms' state pictures of every configuration control; null on the KMV forms.
    plat::ImageList* ComponentImageList = nullptr;
    // The fieldbus models' colour label, never shown; null on the SSI models.
    QLabel* ProfibusParameterColor = nullptr;
    const TKMVPages& Pages() const { return pages_; }

    void RefreshPagesForChangedParameter(std::string path) override;

protected:
    void InitLanguageExecute(QObject* sender) override;
    void InitComponentExecute(QObject* sender) override;
    void RefreshAndDisplayGUIWithGivenParameterExecute(QObject* sender) override;

private:
    std::vector<TFormPage*> PagesInOrder() const;

    TKMVPages pages_;
};

// The form class of the model's type code for the graphical configuration manager.
void RegisterKMVFormClass(const TKMVFormModel& model);
