/*
 * Packs named files into one byte buffer and reads the index back. The layout is magic, version,
 * bundle name, entry count, the index, the blob size and then the file bytes end to end. Stored
 * offsets count from the start of the blob; Read turns them into offsets from the start of the
 * buffer once it knows where the blob begins. Read stops at the first failed check with a reason
 * in error.
 */
#include "engine/assets/BundleArchive.h"

#include <cstring>
#include <set>

#include "engine/assets/AssetPath.h"

namespace engine {
namespace {

constexpr char Magic[4] = {'H', 'D', 'A', 'B'};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Lowest byte first on any host: 0x0102 is stored as 02 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutText(std::vector<std::uint8_t>& out, const std::string& s) {
    PutU32(out, static_cast<std::uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

/// A bounds-checked cursor over untrusted bytes.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> b) : b_(b) {}
    std::size_t pos() const { return pos_; }
    // Cannot wrap, because the cursor moves only after a check that the bytes are there.
    std::size_t left() const { return b_.size() - pos_; }
    bool U32(std::uint32_t& v) { return Int(v, 4); }
    bool U64(std::uint64_t& v) { return Int(v, 8); }
    bool Text(std::string& s, std::size_t maxLength) {
        std::uint32_t n = 0;
        // The length is checked against the limit and the bytes left before anything is copied. A
        // failure here may leave the cursor past the length, so the caller has to stop.
        if (!U32(n) || n > maxLength || n > left()) return false;
        s.assign(reinterpret_cast<const char*>(b_.data() + pos_), n);
        pos_ += n;
        return true;
    }
    bool Bytes(const char* expected, std::size_t n) {
        if (left() < n || std::memcmp(b_.data() + pos_, expected, n) != 0) return false;
        pos_ += n;
        return true;
    }

private:
    template <class T>
    bool Int(T& v, int n) {
        if (left() < static_cast<std::size_t>(n)) return false;
        v = 0;
        // Widened to T before the shift, so the upper bytes of a 64-bit value are not lost.
        for (int i = 0; i < n; ++i) v |= static_cast<T>(b_[pos_ + i]) << (8 * i);
        pos_ += n;
        return true;
    }
    std::span<const std::uint8_t> b_;
    std::size_t pos_ = 0;
};

bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

}  // namespace

std::vector<std::uint8_t> BundleArchive::Write(const std::string& bundleName, const std::vector<File>& files) {
    std::vector<std::uint8_t> out(Magic, Magic + 4);
    PutU32(out, Version);
    PutText(out, bundleName);
    PutU32(out, static_cast<std::uint32_t>(files.size()));
    std::uint64_t offset = 0;
    for (const auto& [path, bytes] : files) {
        PutText(out, path);
        PutU64(out, offset);
        PutU64(out, bytes.size());
        // Files of 10 and 5 bytes get offsets 0 and 10, and the final 15 is written as the blob
        // size.
        offset += bytes.size();
    }
    PutU64(out, offset);
    for (const auto& f : files) out.insert(out.end(), f.second.begin(), f.second.end());
    return out;
}

bool BundleArchive::Read(std::span<const std::uint8_t> bytes, Index& index, std::string& error) {
    Reader r(bytes);
    std::uint32_t version = 0;
    if (!r.Bytes(Magic, 4)) return Fail(error, "not a bundle");
    if (!r.U32(version)) return Fail(error, "truncated header");
    if (version != Version) return Fail(error, "unsupported version " + std::to_string(version));
    // Filled locally and moved out at the end, so a failed read leaves the caller's index
    // unchanged.
    Index out;
    if (!r.Text(out.name, MaxNameLength)) return Fail(error, "truncated header");
    if (!AssetPath::IsSafeRelative(out.name)) return Fail(error, "bad bundle name");
    std::uint32_t count = 0;
    if (!r.U32(count)) return Fail(error, "truncated header");
    // Each entry takes at least 20 bytes, so a count beyond that is a lie.
    if (count > r.left() / 20) return Fail(error, "truncated index");
    out.entries.reserve(count);
    std::set<std::string> seen;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
    for (std::uint32_t i = 0; i < count; ++i) {
        Entry e;
        std::uint64_t offset = 0, length = 0;
        if (!r.Text(e.path, MaxNameLength) || !r.U64(offset) || !r.U64(length)) return Fail(error, "truncated index");
        if (!AssetPath::IsSafeRelative(e.path)) return Fail(error, "unsafe entry path \"" + e.path + "\"");
        if (!seen.insert(e.path).second) return Fail(error, "entry \"" + e.path + "\" listed twice");
        // Kept aside because the blob's start is known only after the whole index is read.
        spans.emplace_back(offset, length);
        out.entries.push_back(std::move(e));
    }
    std::uint64_t blobSize = 0;
    if (!r.U64(blobSize)) return Fail(error, "truncated index");
    // Must match exactly, so both missing and trailing bytes are refused.
    if (blobSize != r.left()) return Fail(error, "blob size does not match the file");
    std::size_t base = r.pos();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        auto [offset, length] = spans[i];
        // Written as a subtraction because offset + length could overflow. In a blob of 15, offset
        // 10 with length 6 fails, as only 5 bytes remain.
        if (offset > blobSize || length > blobSize - offset)
            return Fail(error, "entry \"" + out.entries[i].path + "\" lies outside the file");
        out.entries[i].offset = base + static_cast<std::size_t>(offset);
        out.entries[i].length = static_cast<std::size_t>(length);
    }
    index = std::move(out);
    return true;
}

}  // namespace engine
