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
    /// The digest of the file's bytes; empty (and an error logged) when it cannot be read.
    virtual std::string GetFileHash(const std::string& path) const = 0;
};
