#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Ciphers, digests and text encodings through OpenSSL. No state between calls, so
/// every function may run on any thread.
class Crypto {
public:
    /// DES in CBC mode with PKCS7 padding; `key` and `iv` must be 8 bytes each
    /// (nothing is returned otherwise).
    static std::optional<Bytes> EncryptDesCbc(const Bytes& plain, const Bytes& key, const Bytes& iv);
    /// Nothing when the key or IV is not 8 bytes, the input is not a whole number of
    /// blocks, or the padding is wrong.
    static std::optional<Bytes> DecryptDesCbc(const Bytes& cipher, const Bytes& key, const Bytes& iv);
    /// Loads DES, and sets the digests up, on a pool worker, so that the first cipher or
    /// digest call does not do it on the caller's thread; a call made meanwhile waits.
    static void PrepareDes();

    /// Standard Base64 with "=" padding.
    static std::string Base64Encode(const Bytes& data);
    /// Nothing for text outside the alphabet, a wrong length or misplaced padding.
    static std::optional<Bytes> Base64Decode(std::string_view text);

    /// Upper-case hexadecimal digests (32 and 40 digits).
    static std::string Md5Hex(const Bytes& data);
    static std::string Sha1Hex(const Bytes& data);

    /// UTF-8 text as UTF-16 little-endian bytes; invalid sequences become U+FFFD.
    static Bytes Utf8ToUtf16LE(std::string_view text);
    /// Nothing for an odd byte count; unpaired surrogates become U+FFFD.
    static std::optional<std::string> Utf16LEToUtf8(const Bytes& data);

    static Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
};

}  // namespace engine
