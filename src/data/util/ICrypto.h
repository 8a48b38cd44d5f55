#pragma once
#include <string>

/// A text and file digest written as upper-case hexadecimal digits.
class ICrypto {
public:
    virtual ~ICrypto() = default;
    /// The digest of the text's UTF-8 bytes.
    virtual std::string GetHash(const std::string& text) const = 0;
    /// Whether `hash` is the text's digest, in either letter case.
    bool VerifyHash(const std::string& text, const std::string& hash) const;
    /// The digest of the file's bytes. Throws when the file cannot be read, so that no
    /// caller can take an empty text for a digest.
    virtual std::string GetFileHash(const std::string& path) const = 0;
};
