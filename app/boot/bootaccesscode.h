#pragma once

// The access code of the boot dialog's extended options. The settings keep only a salted SHA-256 verifier
// ("salt$digest") under the dialog's settings key; without one, the program's default code holds. The code
// itself is never stored, shown or logged.

#include <QString>

#include <string>

inline constexpr const char* kBootAccessCodeValue = "BootOptionsAccessCode";

enum class BootAccessCheck {
    Granted,
    Refused,
    // The stored verifier is no "salt$digest": no entry can match it until the value is removed.
    Damaged,
};

// The entry against the verifier in the settings key, byte for byte (letter case counts, nothing trimmed).
BootAccessCheck CheckBootAccessCode(const std::string& settingsKey, const QString& entry);
bool BootAccessCodeMatches(const std::string& settingsKey, const QString& entry);
// Stores a new code's verifier with a fresh salt; false when the settings cannot be written.
bool SetBootAccessCode(const std::string& settingsKey, const std::string& code);
std::string BootAccessVerifier(const std::string& salt, const std::string& code);
