/*
 * Turns a FrameworkConfig into bytes and back. Both directions walk the same field list,
 * VisitFields, with a Writer or a Reader whose overloads pick the encoding by field type, so the
 * two layouts cannot drift apart. Inside the reader every failure is an exception; Read catches it
 * and turns it into nullopt with a message.
 */
#include "framework/FrameworkConfigFile.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace NuvoFramework {
namespace {

constexpr char Magic[4] = {'H', 'D', 'F', 'C'};
// Longest text the reader accepts, 1,048,576 bytes.
constexpr std::uint32_t MaxText = 1u << 20;

// The one list of fields, in file order; the writer and the reader both walk it.
template <class Config, class V>
void VisitFields(Config& c, V& v) {
    // This order is the file layout. Adding, moving or retyping a field calls for a new Version,
    // or existing files would be decoded into the wrong fields.
    v(c.TargetFrameRate);
    v(c.vSyncCount);
    v(c.DelayFuncDetectInterver);
    v(c.UseDelayFuncPreciseDetect);
    v(c.renderingType);
    v(c.resLoadType);
    v(c.UseHotFixMode);
    v(c.TouchDetectUI);
    v(c.OPENID);
    v(c.CLOSEID);
    v(c.UI_LOW_FRAMERATE);
    v(c.EngineUIFlag);
    v(c.TouchStationaryTime);
    v(c.ABFolderName);
    v(c.ABTotalName);
    v(c.configs_suffix);
    v(c.configsFolder);
    v(c.useZIP);
    v(c.useSql);
    v(c.useSpawnConfig);
    v(c.loadType);
    v(c.UsePersistantPath);
    v(c.UseRemotePersistantPath);
    v(c.RemoteUrlConfig);
    v(c.DEBUG_Info);
    v(c.IsNotDebug);
    v(c.ForceUpdatePersistant);
    v(c.scriptEnvironment);
}

struct Writer {
    engine::Bytes out;
    void U32(std::uint32_t x) {
        // Low byte first on any host: 30 is written as 1E 00 00 00.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
    }
    void operator()(bool b) { out.push_back(b ? 1 : 0); }
    void operator()(int x) { U32(static_cast<std::uint32_t>(x)); }
    void operator()(float f) { U32(std::bit_cast<std::uint32_t>(f)); }
    void operator()(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    // Enums are stored through the int overload, four bytes each.
    template <class E>
        requires std::is_enum_v<E>
    void operator()(E e) {
        (*this)(static_cast<int>(e));
    }
};

struct Reader {
    // Only a reference, so the bytes must outlive the Reader.
    const engine::Bytes& in;
    std::size_t pos = 0;

    void Need(std::size_t n) {
        // pos never passes in.size(), so the subtraction cannot wrap, whereas pos + n could for a
        // huge n.
        if (in.size() - pos < n) throw std::runtime_error("truncated at byte " + std::to_string(pos));
    }
    std::uint32_t U32() {
        Need(4);
        std::uint32_t x = 0;
        for (int i = 0; i < 4; ++i) x |= static_cast<std::uint32_t>(in[pos++]) << (8 * i);
        return x;
    }
    void operator()(bool& b) {
        Need(1);
        // pos moves on only after the check, so the message names the bad byte itself.
        std::uint8_t v = in[pos];
        if (v > 1) throw std::runtime_error("bad bool at byte " + std::to_string(pos));
        ++pos;
        b = v == 1;
    }
    void operator()(int& x) { x = static_cast<int>(U32()); }
    void operator()(float& f) { f = std::bit_cast<float>(U32()); }
    void operator()(std::string& s) {
        std::uint32_t n = U32();
        // U32 has already moved past the length, so pos - 4 points back at it.
        if (n > MaxText) throw std::runtime_error("text too long at byte " + std::to_string(pos - 4));
        Need(n);
        s.assign(reinterpret_cast<const char*>(in.data() + pos), n);
        pos += n;
    }
    template <class E>
        requires std::is_enum_v<E>
    void operator()(E& e) {
        e = static_cast<E>(static_cast<int>(U32()));
    }
};

}  // namespace

engine::Bytes FrameworkConfigFile::Write(const FrameworkConfig& config) {
    Writer w;
    w.out.assign(Magic, Magic + 4);
    w.out.push_back(static_cast<std::uint8_t>(Version & 0xFF));
    w.out.push_back(static_cast<std::uint8_t>(Version >> 8));
    VisitFields(config, w);
    // A member of a local is not moved implicitly, so without std::move the buffer would be
    // copied.
    return std::move(w.out);
}

std::optional<FrameworkConfig> FrameworkConfigFile::Read(const engine::Bytes& bytes, std::string* error) {
    try {
        // The size test comes first, so that memcmp and the two version bytes stay inside the
        // input.
        if (bytes.size() < 6 || std::memcmp(bytes.data(), Magic, 4) != 0) throw std::runtime_error("not a framework config");
        std::uint16_t version = static_cast<std::uint16_t>(bytes[4] | (bytes[5] << 8));
        if (version != Version) throw std::runtime_error("unsupported version " + std::to_string(version));
        Reader r{bytes, 6};
        // A throw partway through discards this local, so the caller never sees a half-read
        // record.
        FrameworkConfig config;
        VisitFields(config, r);
        if (r.pos != bytes.size()) throw std::runtime_error("trailing bytes after byte " + std::to_string(r.pos));
        return config;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace NuvoFramework
