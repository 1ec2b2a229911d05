#include "tgraphicconfigformbase.h"

#include "devicegraphicalconfigurationmanager.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

TGraphicConfigFormBase::TGraphicConfigFormBase(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void TGraphicConfigFormBase::CloseForm()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void TGraphicConfigFormBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!initialised_) {
        initialised_ = true;
        InitExecute(nullptr);
    }
}

void TGraphicConfigFormBase::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    try {
        auto manager = MscSingleInstance<DeviceGraphicalConfigurationManager>::GetUser();
        manager->ForgetForm(this);
    } catch (...) {
        // No manager: nobody to tell.
    }
}
