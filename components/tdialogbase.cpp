/*
 * Applies the UI font to each dialog built on this base.
 */
#include "tdialogbase.h"

#include "uifont.h"

TDialogBase::TDialogBase(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    UseUiFont(*this);
}
