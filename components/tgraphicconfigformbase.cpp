/*
 * Base of the graphical configuration forms: sizes its frame to the main window, centres the page
 * control, runs each page's initialisation and commits checkbox and character-list changes. The
 * first show runs FormShow, which sizes the frame and then InitExecute: language, components,
 * plain widgets, then a full refresh, all with initialising_ set so change handlers write nothing.
 * Event overrides route show, resize, close and activation through guarded calls. The frame is the
 * MDI sub-window holding the form when there is one, else the form itself.
 */
#include "tgraphicconfigformbase.h"

#include "devicegraphicalconfigurationmanager.h"
#include "formbindings.h"
#include "formhost.h"
#include "qt/guardedslot.h"
#include "tformpage.h"
#include "uifont.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QTabWidget>

#include <algorithm>

namespace {

// Sets a flag for the life of a scope and clears it on every way out, exceptions included. It
// clears to false rather than restoring the old value.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

} // namespace

TGraphicConfigFormBase::TGraphicConfigFormBase(QWidget* parent) : QWidget(parent)
{
    // Closing the form deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    UseUiFont(*this);
}

void TGraphicConfigFormBase::CloseForm()
{
    // Inside an MDI area the sub-window is closed, so the frame goes with the form.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

QWidget* TGraphicConfigFormBase::FrameWindow()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

void TGraphicConfigFormBase::SetPageControl(QTabWidget* pageControl)
{
    pageControl_ = pageControl;
    if (pageControl_)
        UseCompactTabs(*pageControl_);
}

QColor TGraphicConfigFormBase::NeutralColour() const
{
    return palette().color(QPalette::Window);
}

void TGraphicConfigFormBase::InitExecute(QObject* sender)
{
    // While the flag is set, checkbox and character-list handlers fired by filling the controls
    // commit nothing.
    FlagScope initialising(initialising_);
    InitLanguageExecute(sender);
    InitComponentExecute(sender);
    InitComponentWidthParametersExecute(sender);
    // A null parameter asks for every part of the form to be redrawn.
    RefreshAndDisplayGUIWithGivenParameterExecute(nullptr);
}

void TGraphicConfigFormBase::FormShow()
{
    if (const TFormHost* host = TFormHost::Current()) {
        const QSize main = host->MainWindowSize();
        // With a main window of 1280 x 800, a project bar of 200 and a tool bar of 60, the frame
        // becomes 1080 x 740 at (0, 0).
        FrameWindow()->setGeometry(0, 0, main.width() - host->ProjectBarWidth(), main.height() - host->ToolBarHeight());
    }
    FormResize();
    InitExecute(nullptr);
}

void TGraphicConfigFormBase::InitLanguageExecute(QObject*)
{
    for (TFormPage* page : PageList())
        page->InitLanguage();
}

void TGraphicConfigFormBase::InitComponentExecute(QObject*)
{
    for (TFormPage* page : PageList())
        page->InitComponent();
}

void TGraphicConfigFormBase::InitComponentWidthParametersExecute(QObject*)
{
    for (TFormPage* page : PageList())
        page->InitComponentWidthParameters();
}

void TGraphicConfigFormBase::FormResize()
{
    // Setting the frame's geometry below raises another resize event; the flag keeps that nested
    // call from running the work again.
    if (resizing_)
        return;
    FlagScope resizing(resizing_);
    QWidget* frame = FrameWindow();
    if (const TFormHost* host = TFormHost::Current()) {
        const QSize main = host->MainWindowSize();
        const int maxHeight = main.height() - host->ToolBarHeight() - FreeHeightMargin;
        // A frame too high keeps its x and moves to the top; one too wide keeps its y and moves to
        // the left edge.
        if (maxHeight < frame->height())
            frame->setGeometry(frame->x(), 0, frame->width(), maxHeight);
        const int maxWidth = main.width() - host->ProjectBarWidth() - FreeWidthMargin;
        if (maxWidth < frame->width())
            frame->setGeometry(0, frame->y(), maxWidth, frame->height());
    }
    if (pageControl_) {
        // 15 above and 4 left of the centre, never outside the form.
        const int top = (height() - pageControl_->height()) / 2 - 15;
        const int left = (width() - pageControl_->width()) / 2 - 4;
        pageControl_->move(std::max(left, 0), std::max(top, 0));
    }
}

void TGraphicConfigFormBase::FormActivate()
{
    if (TFormHost* host = TFormHost::Current())
        host->ShowToolPage(TFormHost::ToolPage::Graphic);
}

void TGraphicConfigFormBase::FormClose()
{
    if (TFormHost* host = TFormHost::Current()) {
        // The graphic tool page is disabled before another child is looked for, so it stays
        // disabled when no tree or terminal form is open.
        host->SetToolPageEnabled(TFormHost::ToolPage::Graphic, false);
        // The first tree view or terminal among the children takes the tool pages.
        for (const QString& name : host->MdiChildNames()) {
            const bool tree = name == QLatin1String("TreeConfigForm");
            if (tree || name == QLatin1String("TerminalForm")) {
                host->ShowToolPage(tree ? TFormHost::ToolPage::Tree : TFormHost::ToolPage::Terminal);
                host->PageControlToolsChange();
                break;
            }
        }
    }
    // The manager may not exist; then there is nothing to forget.
    if (auto* manager = MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer())
        manager->ForgetForm(this);
}

void TGraphicConfigFormBase::ComponentChangeActualValueExecute(TZEB_CfgBase* sender)
{
    CommitControlChange(sender);
}

void TGraphicConfigFormBase::ChangeCheckboxStateExecute(QCheckBox* sender)
{
    const VlCfgConfigLayout::Parameter* parameter = ParameterTag(sender);
    if (!sender || !parameter)
        return;
    // The box gets back the enabled state it had, also when the commit fails.
    struct Enable {
        QCheckBox* box;
        bool enabled;
        ~Enable() { box->setEnabled(enabled); }
    } enable{sender, sender->isEnabled()};
    sender->setEnabled(false);
    if (!CfgValueSource::Current().Exists())
        throw MscSingleInstanceExceptions::EX_InstanceNotExists("VlCfgConfigManager");
    if (!initialising_)
        CommitParameterValue(*parameter, sender->isChecked() ? "1" : "0", true);
}

void TGraphicConfigFormBase::ChangeCharacterComboBoxExecute(QComboBox* sender)
{
    try {
        if (!CfgValueSource::Current().Exists())
            return;
        const VlCfgConfigLayout::Parameter* parameter = ParameterTag(sender);
        if (parameter && !initialising_)
            CommitParameterValue(*parameter, std::to_string(sender->currentIndex()), true);
    } catch (...) {
        // Nothing is written.
    }
}

void TGraphicConfigFormBase::SubWindowActivates()
{
    plat::RunGuarded([this] { FormActivate(); });
}

void TGraphicConfigFormBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show runs FormShow; hiding and showing again does not re-initialise the form.
    if (!shown_) {
        shown_ = true;
        // A binding that fails leaves the form open with the controls bound so far.
        plat::RunGuarded([this] { FormShow(); });
    }
}

void TGraphicConfigFormBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    plat::RunGuarded([this] { FormResize(); });
}

void TGraphicConfigFormBase::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // FormClose runs only for a close that was accepted, so a refused close leaves the tool pages
    // as they are.
    if (event->isAccepted())
        plat::RunGuarded([this] { FormClose(); });
}

void TGraphicConfigFormBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Outside an MDI area the form is a window of its own.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        plat::RunGuarded([this] { FormActivate(); });
}

bool TGraphicConfigFormBase::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        // UniqueConnection keeps a second parent change to the same sub-window from connecting the
        // slot twice.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &TGraphicConfigFormBase::SubWindowActivates,
                    Qt::UniqueConnection);
    }
    return QWidget::event(event);
}
