/*
 * Pins message ids and event strings to literal values, so that renumbering or renaming one fails
 * here. The numeric ids are checked as a gapless, duplicate-free range plus spot checks that tie
 * constants to their numbers and names. The string events are checked against one common prefix.
 */
#include "framework/BattleMsg.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "framework/InternalEvent.h"

namespace {

TEST(BattleMsg, HoldsNinetyConsecutiveNamedIdsFrom100To189) {
    // A set drops repeats: if two ids shared a name, its size would be 89 instead of 90.
    std::set<std::string_view> names;
    for (int id = 100; id <= 189; ++id) {
        EXPECT_FALSE(BattleMsg::Name(id).empty()) << id;
        names.insert(BattleMsg::Name(id));
    }
    EXPECT_EQ(names.size(), 90u) << "every name once";
    // 99 and 190 sit just outside the range, so an off-by-one at either end shows up.
    for (int id : {99, 190, -1, 0}) EXPECT_TRUE(BattleMsg::Name(id).empty()) << id;

    struct Spot {
        int id;
        int value;
        std::string_view name;
    };
    const Spot spots[] = {
        {BattleMsg::MinerSelectedBuff, 100, "MinerSelectedBuff"},
        {BattleMsg::UnlockFunc, 117, "UnlockFunc"},
        {BattleMsg::SceneReadyEnd, 119, "SceneReadyEnd"},
        {BattleMsg::SaveGuide, 150, "SaveGuide"},
        {BattleMsg::IAPPurchased, 175, "IAPPurchased"},
        {BattleMsg::ChangeCharFragInstanceBattleRole, 189, "ChangeCharFragInstanceBattleRole"},
    };
    for (const Spot& s : spots) {
        EXPECT_EQ(s.id, s.value) << s.name;
        EXPECT_EQ(BattleMsg::Name(s.id), s.name);
    }
}

TEST(InternalEvent, IdsArePrefixedNamesAndRemoteUpdateErrorEndsInRemoteLoadFail) {
    const std::pair<std::string_view, std::string_view> events[] = {
        {InternalEvent::REMOTE_UPDATE_ERROR, "REMOTE_LOAD_FAIL"},
        {InternalEvent::START_LOAD_REMOTE_CONFIG, "START_LOAD_REMOTE_CONFIG"},
        {InternalEvent::START_ZIP_REMOTE_CONFIG, "START_ZIP_REMOTE_CONFIG"},
        {InternalEvent::END_LOAD_REMOTE_CONFIG, "END_LOAD_REMOTE_CONFIG"},
        {InternalEvent::HANDLING_REMOTE_RES, "HANDLING_REMOTE_RES"},
        {InternalEvent::START_SHOW_LOADING, "START_SHOW_LOADING"},
        {InternalEvent::START_UP, "START_UP"},
        {InternalEvent::UI_SCROLL_ELEMENT, "UI_SCROLL_ELEMENT"},
    };
    // The id must equal prefix plus name exactly, so a changed prefix fails every row.
    for (auto [id, name] : events) EXPECT_EQ(id, "qvzUtVKjI=" + std::string(name));
}

}  // namespace
