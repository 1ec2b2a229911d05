#pragma once

// Qt's own texts (the buttons of message boxes, the file dialogs) in the program's language.

#include <QString>

namespace plat {

// Installs Qt's translations for the language of a language file ("..._de.cfg", "..._fr.cfg"; any
// other, English among them, leaves Qt's own English), replacing those of the language before.
// False when the language has translations that could not be loaded.
bool UseToolkitTranslations(const QString& languageFile);

} // namespace plat
