/*
 * Checks an entered access code against a salted SHA-256 verifier kept in the settings, and writes
 * new verifiers. A verifier is the salt, "$", and the lowercase hex digest of "salt:code".
 * CheckBootAccessCode reads the stored verifier, or the built-in default when there is none. It
 * splits off the salt, hashes the entry with that salt and compares the result with the whole
 * verifier. SetBootAccessCode draws a fresh random salt for each store, so the same code gives a
 * different verifier each time.
 */
#include "bootaccesscode.h"

#include "qt/settingsstore.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Verifier of the default code.
constexpr const char* kDefaultVerifier =
    "dct-boot-access$0fecbea06786337d00658ff6100e6ffe8f1acc42cf623e3a734e8e80276c5008";

bool SameText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    // Every byte pair is XORed into diff, so the loop always runs the full length, whatever the
    // position of the first difference.
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// A SHA-256 digest as BootAccessVerifier writes it.
bool DigestText(const std::string& text)
{
    // Only exactly 64 lowercase hex digits pass, which is what toHex produces; an uppercase digest
    // counts as damaged.
    return text.size() == 64 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::string BootAccessVerifier(const std::string& salt, const std::string& code)
{
    const QByteArray input = QByteArray::fromStdString(salt + ":" + code);
    // For example, salt "1a" and code "abc" hash "1a:abc" and give "1a$" followed by 64 hex
    // digits.
    return salt + "$" + QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex().toStdString();
}

BootAccessCheck CheckBootAccessCode(const std::string& settingsKey, const QString& entry)
{
    // The default verifier stays when the key cannot be opened or holds no value.
    std::string verifier = kDefaultVerifier;
    plat::SettingsStore store;
    if (store.OpenKey(settingsKey, false))
        if (auto stored = store.ReadString(kBootAccessCodeValue))
            verifier = *stored;
    // The salt ends at the first '$'; everything after it must be a digest.
    const size_t sep = verifier.find('$');
    if (sep == std::string::npos || !DigestText(verifier.substr(sep + 1)))
        return BootAccessCheck::Damaged;
    // A character above 0xFF has no Latin-1 byte, and toLatin1 would turn it into '?'. Such an
    // entry is therefore refused before the conversion.
    for (QChar c : entry)
        if (c.unicode() > 0xFF)
            return BootAccessCheck::Refused;
    // The comparison covers the whole string, salt included.
    return SameText(BootAccessVerifier(verifier.substr(0, sep), entry.toLatin1().toStdString()), verifier)
               ? BootAccessCheck::Granted
               : BootAccessCheck::Refused;
}

bool BootAccessCodeMatches(const std::string& settingsKey, const QString& entry)
{
    return CheckBootAccessCode(settingsKey, entry) == BootAccessCheck::Granted;
}

bool SetBootAccessCode(const std::string& settingsKey, const std::string& code)
{
    // QString::number(salt, 16) writes lowercase hex without leading zeros, for example 255
    // becomes "ff".
    const quint64 salt = QRandomGenerator::system()->generate64();
    plat::SettingsStore store;
    return store.OpenKey(settingsKey, true) &&
           store.WriteString(kBootAccessCodeValue, BootAccessVerifier(QString::number(salt, 16).toStdString(), code));
}
