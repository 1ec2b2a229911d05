#pragma once

class QPushButton;

// The OK, Cancel and Help captions of a dialog from section "BUTTONS".
void SetButtonTexts(QPushButton* ok, QPushButton* cancel, QPushButton* help);
