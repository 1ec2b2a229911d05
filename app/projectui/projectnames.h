#pragma once

// The project file writes names, versions and descriptions between double quotes without an
// escape, so none of them may hold one. The dialogs take a typed or pasted double quote out again
// and say why; the commands check once more before they change the project.

#include <QString>

#include <string>

class QLineEdit;
class QPlainTextEdit;

// A section or project name, or a description, that the project file can hold.
bool IsProjectText(const std::string& text);
// A device name or version that the device record can hold (no line breaks either).
bool IsDeviceText(const std::string& text);
bool IsDeviceText(const QString& text);

// Typed or pasted double quotes are taken out of the edit, with a message.
void RefuseDoubleQuotes(QLineEdit* edit);
// The same for any change of the text.
void RefuseDoubleQuotes(QPlainTextEdit* edit);
