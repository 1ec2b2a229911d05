#pragma once

// Pages of the DXR 5x/6x forms that note which of their displays run, for the forms' refresh
// dispatch: each display adds its name (and the host interface page its tab's) to Shown().

#include "dxr5xpages.h"
#include "support/qt/notingsharedpages.h"
#include "tdxr5xcommunicationpage.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xlaserpage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"
#include "tzeb_cfgbase.h"

#include <string>
#include <vector>

inline std::vector<std::string>& Shown()
{
    return testsupport::NotedDisplays();
}

namespace noting {

inline void Note(const std::string& what, const QObject* sender = nullptr)
{
    Shown().push_back(sender ? what + " " + sender->objectName().toStdString() : what);
}

struct Decode : TDXR5xDecodePage {
    using TDXR5xDecodePage::TDXR5xDecodePage;
    void DisplayDecodeParameterExecute() override { Note("Decode"); }
    void DisplayCodeParameterExecute(int slot) override { Note("Code" + std::to_string(slot)); }
    void DisplayCodePropertyStateExecute() override { Note("CodePropertyState"); }
};
struct Output : TDXR5xOutputPage {
    using TDXR5xOutputPage::TDXR5xOutputPage;
    void DisplayPageOutputExecute() override { Note("Output"); }
    void DisplayOutputFormatterMonitorExecute() override { Note("OutputMonitor"); }
    void DisplayOutputPropertyStateExecute() override { Note("OutputPropertyState"); }
};
struct Control : TDXR5xControlPage {
    using TDXR5xControlPage::TDXR5xControlPage;
    void DisplayPageControlExecute() override { Note("Control"); }
};
struct Communication : TDXR5xCommunicationPage {
    using TDXR5xCommunicationPage::TDXR5xCommunicationPage;
    void DisplayPageCommunicationExecute() override { Note("Communication", Sheet()); }
};
struct ReferenceCode : TDXR5xReferenceCodePage {
    using TDXR5xReferenceCodePage::TDXR5xReferenceCodePage;
    void DisplayPageReferenceCodeExecute() override { Note("ReferenceCode"); }
    void SetRefCodeInfoLegthExecute(TZEB_CfgBase* sender) override { Note("InfoLength", sender); }
};
using Sensor = testsupport::NotingSensorPage;
struct Laser : TDXR5xLaserPage {
    using TDXR5xLaserPage::TDXR5xLaserPage;
    void DisplayPageLaserExecute() override { Note("Laser"); }
};
using Switch = testsupport::NotingSwitchPage;

// The noting page Page over the base class Base, made with the model's options.
template <class Page, class Base, class... Options>
TDXR5xPageFactory::Make<Base> Make(Options... options)
{
    return [options...](TGraphicConfigFormBase& form, const TDXR5xPages& pages) -> Base* {
        return new Page(form, pages, options...);
    };
}

} // namespace noting

// A changed path and the displays it runs, in order.
struct RefreshCase {
    const char* path;
    std::vector<std::string> shown;
};
