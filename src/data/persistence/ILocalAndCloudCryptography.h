#pragma once
#include <optional>
#include <string>

/// The cipher of the cloud text and of the record files.
class ILocalAndCloudCryptography {
public:
    virtual ~ILocalAndCloudCryptography() = default;
    /// Nothing when the cipher fails: nothing may be written in place of the text.
    virtual std::optional<std::string> Encrypt(const std::string& text) const = 0;
    virtual std::string Decrypt(const std::string& text) const = 0;
    /// False when no text can be encrypted (a key that does not fit the cipher).
    virtual bool IsUsable() const { return true; }
};
