/*
 * Loads each buff of the sample folder through BuffEditorDic and checks that it exists and carries
 * the id its file name gives.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "battle/buffs/BuffElementSlots.h"
#include "data/battledata/BuffEditorDic.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SampleData.h"

namespace {

// The sample buffs carry battle elements, so they are read with the battle's kinds in place.
class SampleBuffFiles : public engine::testing::EngineTest {};

TEST_F(SampleBuffFiles, EverySampleBuffReadsCleanUnderItsId) {
    engine::Application::SetStreamingAssetsPath(engine::testing::SampleDataDir());
    BuffElementSlots::Regist();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::testing::SampleDataDir() + "/" + BuffEditorDic::Folder)) {
        // The file name without its extension is the id; stoi throws on a name that does not start
        // with a number, which fails the test.
        const int id = std::stoi(entry.path().stem().string());
        auto buff = BuffEditorDic().Item(id);
        ASSERT_NE(buff, nullptr) << id;
        EXPECT_EQ(buff->BuffID, id);
        ++files;
    }
    // An empty folder would otherwise pass without checking anything.
    EXPECT_GT(files, 0);
    EXPECT_FALSE(Logged("策划"));
}

}  // namespace
