/*
 * Tests the binary config format from three sides: a round trip of changed fields, damaged records
 * that must be refused with the right reason, and a large number of random inputs. The damaged
 * records are made by editing the output of Write, so their offsets depend on the header size and
 * the field order.
 */
#include "framework/FrameworkConfigFile.h"

#include <gtest/gtest.h>

#include <random>

namespace NuvoFramework {
namespace {

TEST(FrameworkConfigFile, RoundTripsEveryChangedField) {
    FrameworkConfig c;
    c.TargetFrameRate = 60;
    c.TouchStationaryTime = 0.25f;
    c.resLoadType = ResLoadType::AssetBundle;
    c.scriptEnvironment = RunEnvironment::Interpreted;
    c.UsePersistantPath = true;
    c.RemoteUrlConfig = "http://example.invalid/中文";
    auto back = FrameworkConfigFile::Read(FrameworkConfigFile::Write(c));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->TargetFrameRate, 60);
    EXPECT_FLOAT_EQ(back->TouchStationaryTime, 0.25f);
    EXPECT_EQ(back->resLoadType, ResLoadType::AssetBundle);
    EXPECT_EQ(back->scriptEnvironment, RunEnvironment::Interpreted);
    EXPECT_TRUE(back->UsePersistantPath);
    EXPECT_EQ(back->RemoteUrlConfig, c.RemoteUrlConfig);
    // A field left alone must come back with its default.
    EXPECT_EQ(back->ABFolderName, "ABPackages");
}

TEST(FrameworkConfigFile, RejectsForeignVersionedAndTrailingInput) {
    const engine::Bytes good = FrameworkConfigFile::Write(FrameworkConfig{});
    auto bumped = good;
    // Byte 4 is the low half of the version, so the record now claims version 2.
    bumped[4] = 2;
    auto trailing = good;
    trailing.push_back(0);
    auto badBool = good;
    // Skips the 6-byte header and three 4-byte fields, landing on byte 18.
    badBool[6 + 4 + 4 + 4] = 7;  // UseDelayFuncPreciseDetect
    // The bare magic is 4 bytes, short of the 6-byte header, so it counts as foreign. Dropping the
    // final byte cuts into the last field.
    struct Case {
        engine::Bytes bytes;
        std::string why;
    } cases[] = {{{}, "not a framework config"},
                 {{'H', 'D', 'F', 'C'}, "not a framework config"},
                 {bumped, "unsupported version 2"},
                 {trailing, "trailing bytes"},
                 {badBool, "bad bool"},
                 {engine::Bytes(good.begin(), good.end() - 1), "truncated"}};
    for (auto& c : cases) {
        std::string why;
        EXPECT_FALSE(FrameworkConfigFile::Read(c.bytes, &why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

// Robustness: mutated and cut records never crash and never read past the input.
TEST(FrameworkConfigFile, SurvivesRandomAndTruncatedBytes) {
    const engine::Bytes good = FrameworkConfigFile::Write(FrameworkConfig{});
    // A fixed seed gives the same inputs on every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    // Every shorter prefix must fail, because the last field needs all its bytes.
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(FrameworkConfigFile::Read(engine::Bytes(good.begin(), good.begin() + cut)));
    for (int round = 0; round < 20000; ++round) {
        engine::Bytes b = good;
        int flips = 1 + static_cast<int>(rng() % 8);
        for (int i = 0; i < flips; ++i) b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
        // The + 1 lets the record also keep its full length. The result is ignored because a
        // changed byte inside a text can still leave a valid record.
        if (rng() % 4 == 0) b.resize(rng() % (b.size() + 1));
        (void)FrameworkConfigFile::Read(b);
    }
    for (int round = 0; round < 2000; ++round) {
        engine::Bytes b(rng() % 300);
        for (auto& x : b) x = static_cast<std::uint8_t>(rng());
        // A valid header on about half of these gets the random bytes past the first checks and
        // into the field decoding.
        if (b.size() >= 6 && rng() % 2) b[0] = 'H', b[1] = 'D', b[2] = 'F', b[3] = 'C', b[4] = 1, b[5] = 0;
        (void)FrameworkConfigFile::Read(b);
    }
}

}  // namespace
}  // namespace NuvoFramework
