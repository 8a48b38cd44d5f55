/*
 * Hands texts to the framework's cipher functions and turns their failure into a missing value.
 */
#include "data/persistence/LocalAndCloudCryptoDES.h"

#include "framework/Formula.h"

std::optional<std::string> LocalAndCloudCryptoDES::Encrypt(const std::string& text) const {
    std::string cipher = Formula::EncryptDES(text);
    // An empty cipher text counts as failure, so it cannot be stored as a save.
    if (cipher.empty()) return std::nullopt;
    return cipher;
}

std::string LocalAndCloudCryptoDES::Decrypt(const std::string& text) const { return Formula::DecryptDESOrPlain(text); }

bool LocalAndCloudCryptoDES::IsUsable() const { return Formula::IsEncryptKeyValid(); }
