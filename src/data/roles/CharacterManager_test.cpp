/*
 * Drives the CharacterManager singleton through star steps, unlocking, seating, sorting and
 * version upgrades, and checks what these do to the guide, item, cloud save and friend bond
 * managers. The fixture registers handlers that write each watched message, analytics event and
 * user property into a vector, and the tests compare those vectors with what they expect. Several
 * tests clear the message list midway, so that a comparison covers just the step before it.
 */
#include "data/roles/CharacterManager.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "config/FriendConfig.h"
#include "config/FriendLevelConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/RoleTypeConfig.h"
#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/roles/FriendManager.h"
#include "data/account/GuideManager.h"
#include "data/persistence/ILocalAndCloudIO.h"
#include "data/persistence/LocalAndCloudCryptoDES.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SdkStatisticManager.h"

namespace {

class CharacterManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Puts the tuning and the guide and unlock records in place before a test touches a role.
        PrepareRoleData();
        for (int msg : {BattleMsg::ChangeBattleRole, BattleMsg::UI_NewRoleUnlocked})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                // The argument is read for ChangeBattleRole alone, where it is the site; an unlock
                // message is noted with -1 in its place.
                sent.push_back({msg, msg == BattleMsg::ChangeBattleRole ? args->Get<int>(0) : -1});
            }));
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string& tag) {
            // Joined as key, value and tag with spaces between, so an event with an empty tag ends
            // in a space. The expected strings below depend on that.
            dots.push_back(key + " " + value + " " + tag);
        });
        SdkStatisticManager::Instance().SetUserPropertyEventHandler.Add(
            [this](std::string json, std::string) { properties.push_back(json); });
    }
    CharacterManager& Roles() { return CharacterManager::Instance(); }
    void Own(std::initializer_list<int> ids) {
        for (int id : ids) Roles().UnlockRole(id, false);
    }

    std::vector<std::pair<int, int>> sent;
    std::vector<std::string> dots;
    std::vector<std::string> properties;
};

TEST_F(CharacterManagerTest, TheStarPicksTheRowOfItsStep) {
    // Role 1001 has two rows; a three-row role is made by appending one.
    RoleTypeConfig* type = RoleTypeConfig::GetConfigByID(1001);
    // Changes the loaded table row itself, so GetRoleConfig sees the three steps too.
    type->StartRoleID = {1001, 1101, 1102};
    struct Case {
        // With a space of 1 the step equals the star until the rows run out: star 5 stays at the
        // last index, 2. With a space of 0 the step is 0 whatever the star.
        int space, star, index;
    } cases[] = {{1, 0, 0}, {1, 1, 1}, {1, 2, 2}, {1, 5, 2}, {0, 0, 0}, {0, 5, 0}};
    for (const Case& c : cases) {
        CommonData::Instance->RoleStarChangeSpace = c.space;
        EXPECT_EQ(Roles().RoleStep(1001, c.star), c.index) << c.space << " " << c.star;
        EXPECT_EQ(Roles().GetRoleConfig(1001, c.star)->ID, type->StartRoleID[c.index]);
    }
    EXPECT_EQ(Roles().GetRoleConfig(1001, -1)->ID, 1001);  // not owned: step 0
}

TEST_F(CharacterManagerTest, UnlockingMakesTheRecordCountsItAndSavesTheGuideAtThree) {
    // Two owned roles, one short of the three that save the guide step.
    Own({1001, 1004});
    const RoleInfo* info = Roles().GetRoleInfo(1004);
    ASSERT_NE(info, nullptr);
    // The RoleInfo constructor leaves this at 0, so a value of 0.3 shows that unlocking filled it
    // in afterwards.
    EXPECT_FLOAT_EQ(info->CurPassiveProb, 0.3f);
    EXPECT_EQ(info->roleLevel, 1);
    EXPECT_TRUE(std::count(dots.begin(), dots.end(), "CharacterUnlock {\"velmora_arg0\":1004,\"velmora_arg1\":2,\"velmora_arg2\":1} "));
    EXPECT_FALSE(GuideManager::Instance().IsSaveGuide(4304));
    // This third role is also the first unlocked with true. The single message expected below
    // therefore shows that the unlocks with false sent none.
    Roles().UnlockRole(1002, true);
    EXPECT_TRUE(GuideManager::Instance().IsSaveGuide(4304));
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{BattleMsg::UI_NewRoleUnlocked, -1}}));
    // The test never asks for a save, so the file must come from the unlock itself.
    EXPECT_TRUE(std::filesystem::exists(tempDir + "/persistent/LocalData/CharacterLocalData.bin"));
    // Unlocking an owned role again must not add a second record; the list stays at three.
    Roles().UnlockRole(1002, false);
    EXPECT_EQ(Roles().GetRoleInfoList().size(), 3u);
}

// The first battle starts before any screen can seat a role: the new account's role
// cards are its first line-up, and the item record keeps no count of them.
TEST_F(CharacterManagerTest, ANewAccountFieldsTheRolesOfItsDefaultCards) {
    // 9001 and 9003 are role cards, 2001 a fragment, 9002 a card given 0 times.
    CommonData::Dictionary<int, int> defaults;
    // The first element names the pair type, which lets the braced ones after it convert to it.
    for (auto [id, count] : {std::pair{100, 500}, {9001, 1}, {2001, 5}, {9002, 0}, {9003, 1}}) defaults.Set(id, count);
    CommonData::Instance->DefuatItem = defaults;
    ItemManager::Instance().FirstIniteData();
    Roles().FirstIniteData();
    Roles().Install();
    // Card 9001 gives role 1001 and 9003 gives 1003. The card given 0 times takes no site, so the
    // two roles sit on sites 0 and 1 without a gap.
    EXPECT_EQ(Roles().Data().BattleRoleDic, (std::map<int, int>{{0, 1001}, {1, 1003}}));
    EXPECT_TRUE(Roles().IsUnlockRole(1001));
    EXPECT_FALSE(Roles().IsUnlockRole(1002));
    EXPECT_TRUE(Roles().IsOnline(1003));
    EXPECT_EQ(Roles().GetRoleInfoList().size(), 2u);
    EXPECT_FLOAT_EQ(Roles().GetRoleInfo(1001)->CurPassiveProb, Roles().GetRoleConfig(1001, 0)->PassiceBaseProb);
    const ItemLocalData& items = ItemManager::Instance().Item();
    EXPECT_EQ(items.Item(100), 500);
    EXPECT_EQ(items.Item(2001), 5);
    EXPECT_FALSE(items.item.ContainsKey(9001));
    EXPECT_FALSE(items.item.ContainsKey(9003));
}

// A new role is worth keeping even if the phone is lost at once: its unlock asks for an
// upload straight away, not at the next ninety-second turn.
TEST_F(CharacterManagerTest, UnlockingARoleAsksForACloudUpload) {
    // Holds the download callback until the test answers it, and counts uploads, reporting success
    // for each at once.
    struct Cloud : ILocalAndCloudIO {
        GetCallBack pending;
        int uploads = 0;
        void GetCloudSave(GetCallBack cb) override { pending = std::move(cb); }
        void SetCloudSave(const std::string&, BoolCallBack cb) override {
            ++uploads;
            cb(true);
        }
        void DeleteCloudSave(BoolCallBack cb) override { cb(true); }
    };
    auto cloud = std::make_shared<Cloud>();
    LocalAndCloudMgr& mgr = LocalAndCloudMgr::Instance();
    mgr.Install(nullptr, cloud, std::make_shared<LocalAndCloudCryptoDES>(), nullptr, [] { return true; });
    mgr.GetCloudSave();
    // Answers the download with an empty record. The exchange clears the stored callback before it
    // runs, so it can't be called twice and may safely be replaced during the call.
    std::exchange(cloud->pending, nullptr)(true, "{}");
    // The starting point: no upload has been asked for yet, so the time found after the unlock is
    // due to the unlock.
    ASSERT_EQ(mgr.m_lastSetCloudSaveTime, 0);

    Roles().UnlockRole(1002, false);
    EXPECT_EQ(mgr.m_lastSetCloudSaveTime, TimeTools::GetTimeStamp());
    // The request is noted at once, while the upload itself is looked for after one loop step.
    engine::Loop::Step(0.1);
    EXPECT_GE(cloud->uploads, 1);
    // The manager is a singleton and outlives this test, so it is detached from the test's cloud
    // here.
    mgr.UnInstall();
}

TEST_F(CharacterManagerTest, TheFormationSwapsEmptiesAndDisplaces) {
    Own({1001, 1002, 1003});
    ASSERT_TRUE(Roles().SetRoleInfoSite(2, 1001));
    ASSERT_TRUE(Roles().SetRoleInfoSite(4, 1002));
    // The role already sits there, so the call reports no change.
    EXPECT_FALSE(Roles().SetRoleInfoSite(4, 1002));
    sent.clear();
    // Role 1001 goes from site 2 to site 4 and 1002 takes site 2 in exchange. Both sites are
    // announced, the former one first.
    ASSERT_TRUE(Roles().SetRoleInfoSite(4, 1001));
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{BattleMsg::ChangeBattleRole, 2}, {BattleMsg::ChangeBattleRole, 4}}));
    EXPECT_EQ(Roles().GetRoleInfoBySite(2)->roleId, 1002);
    EXPECT_EQ(Roles().RoleToSite.at(1001), 4);

    ASSERT_TRUE(Roles().SetRoleInfoSite(4, 1003));  // 1003 stood nowhere: 1001 leaves
    EXPECT_FALSE(Roles().IsOnline(1001));
    EXPECT_FALSE(GuideManager::Instance().IsSaveGuide(4525));
    // Sites 2 and 4 hold 1002 and 1003, so this seats a third role; with two seated the guide step
    // was still unsaved.
    ASSERT_TRUE(Roles().SetRoleInfoSite(0, 1001));
    EXPECT_TRUE(GuideManager::Instance().IsSaveGuide(4525));

    sent.clear();
    // Role id 0 is no role and just empties the site. There is no former site to report, hence the
    // single message.
    EXPECT_TRUE(Roles().SetRoleInfoSite(0, 0));
    EXPECT_EQ(Roles().GetRoleInfoBySite(0), nullptr);
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{BattleMsg::ChangeBattleRole, 0}}));

    // Six site objects, zeros for empty sites; the team lists only the occupied ones.
    const std::string& team = properties.back();
    auto json = nlohmann::json::parse(team)["battle_team"];
    EXPECT_EQ(json.size(), 2u);
    // The keys are the site plus one: site 2 is "3" and site 4 is "5".
    EXPECT_EQ(json["3"]["id"], 1002);
    EXPECT_EQ(json["5"]["id"], 1003);
    const std::string& battle = dots.back();
    ASSERT_TRUE(battle.starts_with("CharacterBattle_New "));
    // The name and its space take 20 characters, and the empty tag leaves one space at the end.
    // Removing both leaves size minus 21 characters of JSON.
    auto args = nlohmann::json::parse(battle.substr(20, battle.size() - 21));
    EXPECT_EQ(args.size(), 6u);
    // Site 0 was emptied just above, so the first argument is the entry of zeros.
    EXPECT_EQ(args["velmora_arg0"], nlohmann::json::parse(R"({"id":0,"level":0,"star":0,"tier":"0"})"));
}

TEST_F(CharacterManagerTest, LockedRolesWithEnoughFragmentsSortFirst) {
    // Holding fragments does not unlock the role; it stays in the locked list and moves to its
    // front.
    ItemManager::Instance().Item().SetItem(2001, 10);  // role 1001, quality 1
    Roles().RefreshRoleList();
    ASSERT_FALSE(Roles().LockedList.empty());
    EXPECT_EQ(Roles().LockedList.front(), 1001);
    EXPECT_EQ(std::count(Roles().LockedList.begin(), Roles().LockedList.end(), 1006), 0);  // not active
}

TEST_F(CharacterManagerTest, QualityThreeStarsResetOnceWhenUpgradingFromAnOlderVersion) {
    Own({1003, 1004});
    Roles().GetRoleInfo(1003)->Star = 1;
    Roles().GetRoleInfo(1004)->Star = 1;
    // A level below the default of 1, which gives the first pass something to mend even though it
    // resets no star.
    Roles().GetRoleInfo(1004)->SkillEvolutionLevel = 0;
    AccountManager::Instance().SwitchToCloudData();
    // Flushes what the set-up changed, so that a file found in the loop can be put down to
    // UpVersion.
    Roles().Data().SaveImmit();
    // Marked changed only when something changed: the first pass mends the evolution
    // level, the second resets the star, the third finds nothing left to do.
    const std::string file = tempDir + "/persistent/LocalData/CharacterLocalData.bin";
    struct Case {
        const char* oldVersion;
        int star1003;
        bool written;
    } cases[] = {{"1.0.0", 1, true}, {"0.9.5", 0, true}, {"0.9.5", 0, false}};
    for (const Case& c : cases) {
        AccountManager::Instance().LocalData()->lastVersion = c.oldVersion;
        // With the old file gone, its presence after SaveImmit shows that this pass marked the
        // record as changed.
        std::filesystem::remove(file);
        Roles().UpVersion();
        EXPECT_EQ(Roles().GetStarByRoleID(1003), c.star1003) << c.oldVersion;
        Roles().Data().SaveImmit();
        EXPECT_EQ(std::filesystem::exists(file), c.written) << c.oldVersion << " " << c.written;
    }
    EXPECT_EQ(Roles().GetStarByRoleID(1004), 1);  // quality 4 keeps its star
    EXPECT_EQ(Roles().GetRoleInfo(1004)->SkillEvolutionLevel, 1);
}

TEST_F(CharacterManagerTest, BondsFollowTheFormationOnceTheirFeatureIsOpen) {
    FriendConfig::SetString(
        "ID,Name,BuffID,Friends,NeedLevel,BuffLevelSpace,BuffFrom,MaxLevel\n"
        "int,int,int,int list,int,int,int,int\n"
        "a,b,c,d,e,f,g,h\n"
        "20005,1,1,1001;1002,1,1,1,5\n");
    // The one level row: level one of bond 20005 resolves to row 5001, whose buff level 7 is the
    // value expected below.
    FriendLevelConfig::SetString("ID,UnlockLevel,Cost,BuffLevel\nint,int,int,int\na,b,c,d\n5001,1,0,7\n");
    FriendManager& friends = FriendManager::Instance();
    EXPECT_EQ(friends.GetBuildFriendLevelCFG(20005, 1)->ID, 5001);
    Own({1001, 1002});
    friends.Install();
    Roles().SetRoleInfoSite(0, 1001);
    // A made-up entry: it must survive the call while the feature is closed, and be cleared by the
    // later call once it is open.
    std::map<int, int> bonds{{1, 1}};
    friends.GetFriendBuffByBattle({{1001, RoleInfo(1001)}, {1002, RoleInfo(1002)}}, bonds);
    EXPECT_EQ(bonds, (std::map<int, int>{{1, 1}}));
    EXPECT_TRUE(friends.SubFriendBuffDic().empty());

    // The feature has to be open before the message goes out, because the refresh that the message
    // triggers checks it again.
    OpenFuncManager::Instance().UnlockFuncID(FriendManager::OpenFuncID);
    MsgArgs opened(MsgArgs::Array{FriendManager::OpenFuncID});
    MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &opened);
    // One of the bond's two roles is seated, so it waits, already carrying its buff level.
    EXPECT_EQ(friends.SubFriendBuffDic(), (std::map<int, int>{{20005, 7}}));
    // Seating the second role moves the bond from waiting to effective without the test asking for
    // a refresh.
    Roles().SetRoleInfoSite(1, 1002);
    EXPECT_EQ(friends.EffectiveFriendBuffDic(), (std::map<int, int>{{20005, 7}}));
    EXPECT_TRUE(friends.SubFriendBuffDic().empty());
    friends.GetFriendBuffByBattle({{1001, RoleInfo(1001)}, {1002, RoleInfo(1002)}}, bonds);
    EXPECT_EQ(bonds, (std::map<int, int>{{20005, 7}}));

    // The first activation records the bond, so it is no longer new and a second activation
    // returns false.
    EXPECT_TRUE(friends.ActiveNewFriend(20005));
    EXPECT_FALSE(friends.IsNewFriend(20005));
    EXPECT_FALSE(friends.ActiveNewFriend(20005));
}

}  // namespace
