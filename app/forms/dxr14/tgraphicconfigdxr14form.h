#pragma once

// The graphical form of the DXR 14 reader (device type 0x140): nine pages of plain widgets, each
// bound to the layout's parameters by exact names at every initialisation, redrawn by the changed
// parameter's path. The pages are the older generation's page classes under the DXR 14 profile.

#include "dxr14pages.h"
#include "tgraphicconfigformbase.h"

#include <QSize>

#include <cstdint>
#include <vector>

class TFormPage;

class TGraphicConfigDXR14Form : public TGraphicConfigFormBase {
    Q_OBJECT
public:
    static constexpr std::uint16_t TypeCode = 0x140;
    static constexpr QSize PageControlSize{560, 401};

    explicit TGraphicConfigDXR14Form(QWidget* parent = nullptr);

    QTabWidget* GraphicConfigPageControl;
    const TDXR14Pages& Pages() const { return pages_; }
    // The pages in tab order.
    std::vector<TFormPage*> PageList() const;

    void RefreshPagesForChangedParameter(std::string path) override;

protected:
    void InitLanguageExecute(QObject* sender) override;
    void InitComponentExecute(QObject* sender) override;
    void InitComponentWidthParametersExecute(QObject* sender) override;
    void RefreshAndDisplayGUIWithGivenParameterExecute(QObject* sender) override;

private:
    TDXR14Pages pages_;
};

// The form class of type code 0x140 for the graphical configuration manager.
void RegisterDXR14FormClass();
