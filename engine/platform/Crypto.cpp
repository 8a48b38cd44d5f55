/*
 * Wraps OpenSSL for DES-CBC, MD5, SHA-1 and Base64, and converts between UTF-8 and UTF-16 by hand.
 * The cipher and digest handles are function-local statics, so the first caller sets them up while
 * others wait, and later calls only read them; `PrepareDes` touches them early for that effect
 * alone. Both DES directions share `RunDes` and both digests share `Digest`. Failure is an empty
 * optional, or an empty string from the digests and the Base64 encoder.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>

#include "engine/platform/ThreadPool.h"

namespace engine {
namespace {

// DES lives in OpenSSL's legacy provider. It is loaded into a library context of our
// own, once, so the process-wide default context keeps its usual providers.
struct LegacyContext {
    OSSL_LIB_CTX* ctx = nullptr;
    EVP_CIPHER* des = nullptr;
    LegacyContext() {
        ctx = OSSL_LIB_CTX_new();
        if (!ctx) return;
        OSSL_PROVIDER_load(ctx, "legacy");
        // Loading a provider explicitly turns off the automatic loading of the default one in this
        // context, so it is named too.
        OSSL_PROVIDER_load(ctx, "default");
        // Stays null when the legacy provider is not available; `RunDes` then returns nothing.
        des = EVP_CIPHER_fetch(ctx, "DES-CBC", nullptr);
    }
};

const EVP_CIPHER* DesCbc() {
    static LegacyContext* legacy = new LegacyContext();  // kept for the process's life
    return legacy->des;
}

// Fetched once: the built-in method handles look their implementation up on every use.
// The first fetch sets the default library context up, about half a millisecond.
const EVP_MD* Md5() {
    static const EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);  // kept for the process's life
    // The built-in handle stands in when the fetch fails.
    return md5 ? md5 : EVP_md5();
}
const EVP_MD* Sha1() {
    static const EVP_MD* sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);  // kept for the process's life
    return sha1 ? sha1 : EVP_sha1();
}

std::optional<Bytes> RunDes(const Bytes& in, const Bytes& key, const Bytes& iv, bool encrypt) {
    // OpenSSL gets bare pointers and reads 8 bytes from each, so the lengths must be checked here.
    if (key.size() != 8 || iv.size() != 8) return std::nullopt;
    // Empty input passes this test but fails in the final step, as it holds no padding block.
    if (!encrypt && in.size() % 8 != 0) return std::nullopt;
    const EVP_CIPHER* cipher = DesCbc();
    if (!cipher) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        return std::nullopt;
    // Padding adds 1 to 8 bytes, so 8 spare ones are enough: 3 bytes become 8, and 24 become 32.
    Bytes out(in.size() + 8);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1) return std::nullopt;
    // When decrypting, the update holds the last block back, and this step checks and strips its
    // padding.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

// OpenSSL's block decoder skips blanks around the text and reads "=" as zero bits
// anywhere; the game's texts are strict: only the alphabet, "=" only as the last one or
// two characters, whole groups of four.
std::size_t StrictBase64Padding(std::string_view text) {
    if (text.size() % 4 != 0) return std::string_view::npos;
    std::size_t pad = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=' && i + 2 >= text.size()) ++pad;
        else if (!letter || pad > 0) return std::string_view::npos;
    }
    return pad;
}

// High half first: the byte 0x3F becomes "3F".
std::string Hex(const unsigned char* data, unsigned len) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(len * 2);
    for (unsigned i = 0; i < len; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

std::string Digest(const EVP_MD* md, const Bytes& data) {
    unsigned char buf[EVP_MAX_MD_SIZE];
    unsigned len = 0;
    if (EVP_Digest(data.data(), data.size(), buf, &len, md, nullptr) != 1) return {};
    return Hex(buf, len);
}

// The first byte carries the length mark and the top bits, each later byte six more: U+4E2D
// becomes E4 B8 AD. The value is not checked, so callers pass valid code points only.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// One code point from UTF-8 at `i` (advanced past it); U+FFFD for a bad sequence.
char32_t NextUtf8(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the payload bits of the first byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
    // three further bytes.
    char32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so it is read afresh next time: C3
        // followed by "A" gives U+FFFD and then "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // The least value that needs each length. E0 80 80 decodes to 0, below 0x800, and is refused
    // as overlong.
    static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return 0xFFFD;
    return cp;
}

}  // namespace

std::optional<Bytes> Crypto::EncryptDesCbc(const Bytes& plain, const Bytes& key, const Bytes& iv) {
    return RunDes(plain, key, iv, true);
}

void Crypto::PrepareDes() {
    ThreadPool::Submit([] {
        DesCbc();
        Sha1();
        Md5();
    });
}

std::optional<Bytes> Crypto::DecryptDesCbc(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
    return RunDes(cipher, key, iv, false);
}

std::string Crypto::Base64Encode(const Bytes& data) {
    // Four characters for each started group of three bytes: 4 bytes need 8 characters, and 9 with
    // the NUL.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');  // the block encoder ends with a NUL
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    const std::size_t pad = StrictBase64Padding(text);
    if (pad == std::string_view::npos) return std::nullopt;
    if (text.empty()) return Bytes{};
    // Sized for whole groups, as the decoder writes them: "Zg==" fills 3 bytes, and dropping 2 for
    // the padding leaves 1.
    Bytes out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0 || static_cast<std::size_t>(n) != out.size()) return std::nullopt;
    out.resize(out.size() - pad);  // the block decoder counts the padding as zero bytes
    return out;
}

std::string Crypto::Md5Hex(const Bytes& data) { return Digest(Md5(), data); }
std::string Crypto::Sha1Hex(const Bytes& data) { return Digest(Sha1(), data); }

Bytes Crypto::Utf8ToUtf16LE(std::string_view text) {
    Bytes out;
    out.reserve(text.size() * 2);
    auto unit = [&out](char32_t u) {
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = NextUtf8(text, i);
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its top ten bits give D83D and its low ten DE00,
            // stored as 3D D8 00 DE.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

std::optional<std::string> Crypto::Utf16LEToUtf8(const Bytes& data) {
    if (data.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(data.size());
    std::size_t n = data.size() / 2;
    auto unitAt = [&data](std::size_t k) -> char32_t { return data[2 * k] | (data[2 * k + 1] << 8); };
    for (std::size_t k = 0; k < n; ++k) {
        char32_t u = unitAt(k);
        // `k + 1 < n` must come before `unitAt(k + 1)`, or a high surrogate at the end would read
        // past the data.
        if (u >= 0xD800 && u < 0xDC00 && k + 1 < n && unitAt(k + 1) >= 0xDC00 && unitAt(k + 1) < 0xE000) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unitAt(k + 1) - 0xDC00));
            ++k;
        } else if (u >= 0xD800 && u < 0xE000) {
            // Uses up one unit only, so whatever follows a lone surrogate is still decoded.
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace engine
