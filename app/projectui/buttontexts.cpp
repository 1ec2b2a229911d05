/*
 * Sets the OK, Cancel and Help captions from the language texts of section BUTTONS.
 */
#include "buttontexts.h"

#include "langtext.h"

#include <QPushButton>

void SetButtonTexts(QPushButton* ok, QPushButton* cancel, QPushButton* help)
{
    ok->setText(LangText("BUTTONS", "ok"));
    cancel->setText(LangText("BUTTONS", "cancel"));
    help->setText(LangText("BUTTONS", "help"));
}
