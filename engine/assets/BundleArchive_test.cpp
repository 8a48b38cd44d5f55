/*
 * Round-trips a small two-entry bundle through Write and Read, then hands Read damaged copies and
 * expects a refusal with a message each time. Damage comes in two ways: Sample() is cut short or
 * patched at fixed byte positions, or Write is given names and paths that Read must not accept.
 * The positions are worked out by hand from the file format, so a change to the names or paths in
 * Sample() moves them.
 */
#include "engine/assets/BundleArchive.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<std::uint8_t> Sample() {
    return BundleArchive::Write("loading", {{"Prefabs/UI/Panel.json", Bytes("{}")}, {"Texts/Hello.txt", Bytes("hi")}});
}

// Overwrites four bytes in place, lowest byte first: 1000 (0x3E8) is stored as E8 03 00 00. The
// vector does not grow, so at + 3 has to lie inside it.
void PutU32At(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Offsets in Sample(): magic 0, version 4, name length 8, "loading" 12, count 19,
// first path length 23, "Prefabs/UI/Panel.json" 27 (21 bytes), its offset 48, its length 56.
constexpr std::size_t FirstPath = 27;
// Follows from FirstPath plus the 21 path bytes, 27 + 21 = 48. The field is a u64, so a PutU32At
// here sets only its low half.
constexpr std::size_t FirstOffset = 48;

TEST(BundleArchive, WrittenBundleReadsBack) {
    auto bytes = Sample();
    BundleArchive::Index index;
    std::string error;
    ASSERT_TRUE(BundleArchive::Read(bytes, index, error)) << error;
    EXPECT_EQ(index.name, "loading");
    ASSERT_EQ(index.entries.size(), 2u);
    EXPECT_EQ(index.entries[0].path, "Prefabs/UI/Panel.json");
    // Read hands back offsets from the start of the bundle, not from the first blob as the file
    // stores them, so they index the bytes directly.
    EXPECT_EQ(std::string(bytes.begin() + index.entries[1].offset,
                          bytes.begin() + index.entries[1].offset + index.entries[1].length),
              "hi");
}

TEST(BundleArchive, EveryTruncationFailsCleanly) {
    auto bytes = Sample();
    // Stops one short of the full size, so losing just the last content byte must fail too.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        BundleArchive::Index index;
        std::string error;
        EXPECT_FALSE(BundleArchive::Read(std::span(bytes.data(), n), index, error)) << n;
        EXPECT_FALSE(error.empty()) << n;
    }
}

TEST(BundleArchive, CorruptIndexesAreRejected) {
    struct Case {
        const char* what;
        std::function<std::vector<std::uint8_t>()> make;
        const char* error;
    };
    // Gives back a maker that patches a new Sample() on each call, so no case sees another's
    // damage.
    auto patched = [](std::function<void(std::vector<std::uint8_t>&)> patch) {
        return [patch] {
            auto b = Sample();
            patch(b);
            return b;
        };
    };
    // Relies on Write storing the path unchecked, which leaves the refusal to Read.
    auto withPath = [](const char* path) {
        return [path] { return BundleArchive::Write("b", {{path, Bytes("x")}}); };
    };
    // The overflow case sets the offset to 2^64 - 1; adding the entry's length of 2 in 64 bits
    // would wrap to 1 and look in range. The last case turns "Prefabs/..." into "/refabs/...", a
    // leading slash with the length unchanged.
    const Case cases[] = {
        {"bad magic", patched([](auto& b) { b[0] = 'X'; }), "not a bundle"},
        {"newer version", patched([](auto& b) { PutU32At(b, 4, 2); }), "unsupported version 2"},
        {"huge name length", patched([](auto& b) { PutU32At(b, 8, 0xFFFFFFFF); }), "truncated header"},
        {"huge entry count", patched([](auto& b) { PutU32At(b, 19, 0x7FFFFFFF); }), "truncated index"},
        {"entry past the end", patched([](auto& b) { PutU32At(b, FirstOffset, 1000); }), "lies outside the file"},
        {"offset overflow", patched([](auto& b) { for (int i = 0; i < 8; ++i) b[FirstOffset + i] = 0xFF; }),
         "lies outside the file"},
        {"trailing bytes", patched([](auto& b) { b.push_back(0); }), "blob size does not match"},
        {"parent path", withPath("../secret.txt"), "unsafe entry path"},
        {"absolute path", withPath("/etc/passwd"), "unsafe entry path"},
        {"backslash path", withPath("a\\..\\b.txt"), "unsafe entry path"},
        {"empty segment", withPath("a//b.txt"), "unsafe entry path"},
        {"unsafe bundle name", [] { return BundleArchive::Write("../x", {}); }, "bad bundle name"},
        {"path twice",
         [] { return BundleArchive::Write("b", {{"a.txt", Bytes("1")}, {"a.txt", Bytes("2")}}); }, "listed twice"},
        {"renamed entry", patched([](auto& b) { b[FirstPath] = '/'; }), "unsafe entry path"},
    };
    for (const auto& c : cases) {
        BundleArchive::Index index;
        std::string error;
        EXPECT_FALSE(BundleArchive::Read(c.make(), index, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace engine
