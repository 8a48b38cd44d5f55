// The loot-prop banner and the energy pick-up over their sample templates.
#include "screens/battle/ExComPropoInfo.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/buffs/BuffActionContr.h"
#include "battle/buffs/BuffElementSlots.h"
#include "config/PropConfig.h"
#include "data/account/BuffManager.h"
#include "data/community/RecyclingManager.h"
#include "screens/battle/ExComEnergyDrop.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

constexpr int Prop = 11;
// Both sample props use this buff, so only their description formats tell their texts apart.
constexpr int PropBuff = 7001;

/// Prop 11 ("Cut {0}%") plays buff 7001, whose level text is 20 + 10 per level.
class PropoInfoTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        BuffElementSlots::Regist();
        RecyclingManager::Instance().SwitchToCloudData();
        BuffManager::Instance().SwitchToCloudData();
        SetLanguages("9101,Cut {0}%,,,,,\n9102,Plain,,,,,\n");
        PropConfig::SetString(
            "ID,Name,Icon,Des,MaxLevel,BuffID,BuffFrom,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,"
            "DropWeightMin,DropWeightBack\n"
            "int,int,string,int,int,int,int,int,int,int,int,int,int\n,,,,,,,,,,,,\n"
            "11,0,Prop/Bomb,9101,5,7001,0,10,0,0,0,0,0\n"
            "12,0,Prop/Repair,9102,5,7001,0,10,0,0,0,0,0\n");
        // The text's number is Pro plus UpRota per level: at level 2, 0.2 + 2 * 0.1 gives 40%.
        BuffManager::Instance().BuffDataDic.item[PropBuff] = BuffData::FromJson(
            nlohmann::json::parse(R"({"BuffID":7001,"LifeTime":-1,"ElementIniteArray":[
                {"$type":"RomdonDelCDPreBuffData","Pro":0.2,"UpRota":0.1,"UpLanguageID":1}]})"),
            "test");
        banner = ExComPropoInfo::CreateInstance();
        ASSERT_TRUE(banner);
    }
    // Writes the level straight into the account data, where Description finds it through
    // PropLevel when no running buff has data.
    static void OwnAt(int level) { RecyclingManager::Instance().Data().PropLevelDic[Prop] = level; }
    std::string Text() const { return banner->text_Des->text(); }
    bool Shown() const { return banner->recTrans->gameObject()->IsActiveSelf(); }
    // True only while an animation named PropIn is running; one that has finished no longer
    // counts, which lets a test see a restart.
    bool PlayingIn() const {
        for (const auto& a : banner->anims)
            if (a && a->id == "PropIn" && a->IsPlaying()) return true;
        return false;
    }

    std::unique_ptr<ExComPropoInfo> banner;
};

TEST_F(PropoInfoTest, TheValueIsTheRunningBuffsOrElseTheOwnedLevels) {
    struct Case {
        const char* name;
        bool controller;
        std::vector<std::string> running;  // the running buff's level texts, when it has data
        bool withData;
        const char* text;
        bool complaint;
    };
    // The owned level is 2 throughout, so 40 can only come from the account and 35 only from the
    // first of the running buff's two texts. The last case has data with an empty list: it must
    // not fall back to the level, so the placeholder stays and one complaint is logged.
    const Case cases[] = {
        {"running buff", true, {"35", "50"}, true, "Cut 35%", false},
        {"no controller", false, {}, false, "Cut 40%", false},
        {"controller without data", true, {}, false, "Cut 40%", false},
        {"running buff without level texts", true, {}, true, "Cut {0}%", true},
    };
    OwnAt(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log keeps the lines of earlier cases, so each case counts only what it adds.
        const std::size_t complaints = LinesWith("策划！！！文本ID9101错误！").size();
        auto control = std::make_shared<BuffActionContr>();
        if (c.withData) {
            control->BuffEditorData = std::make_shared<BuffData>();
            control->BuffEditorData->UpDesList = c.running;
        }
        banner->SetExCom(Prop, c.controller ? control.get() : nullptr, [] {});
        EXPECT_EQ(Text(), c.text);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(LinesWith("策划！！！文本ID9101错误！").size() - complaints, c.complaint ? 1u : 0u);
    }
    // The copy made for the text went back: the level's next copy is the same object.
    auto first = BuffManager::Instance().CopyBattleBuffData(PropBuff, 2, Prop);
    // With this copy handed back, the banner's own request can take it. Had the banner kept it,
    // the next copy would be a different object and the comparison below would fail.
    BuffData::Recovery(first);
    banner->SetExCom(Prop, nullptr, nullptr);
    auto again = BuffManager::Instance().CopyBattleBuffData(PropBuff, 2, Prop);
    EXPECT_EQ(again, first);
    BuffData::Recovery(again);
}

TEST_F(PropoInfoTest, EachPickUpReplacesIconAndTextAndPlaysInAgainAndAnUnknownPropHidesTheBanner) {
    OwnAt(1);
    banner->SetExCom(Prop, nullptr, [] {});
    EXPECT_EQ(Text(), "Cut 30%");
    const engine::Sprite* first = banner->image_Icon->sprite();
    EXPECT_TRUE(PlayingIn());
    // Long enough for PropIn to finish, so the later check proves that the second pick-up started
    // it again.
    Play(0.5);
    EXPECT_FALSE(PlayingIn());

    banner->SetExCom(12, nullptr, [] {});
    EXPECT_EQ(banner->id, 12);
    EXPECT_EQ(Text(), "Plain");
    // The first sprite was saved before the change; comparing against it shows that the icon
    // follows the new row.
    EXPECT_NE(banner->image_Icon->sprite(), first);
    EXPECT_TRUE(PlayingIn());

    // There is no row 99, so the banner hides and the log names the missing id.
    banner->SetExCom(99, nullptr, [] {});
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Logged("99"));
    banner->SetExCom(Prop, nullptr, [] {});
    EXPECT_TRUE(Shown()) << "the next known prop shows it again";

    banner->CloseExCom();
    EXPECT_EQ(banner->id, -1);
    EXPECT_EQ(banner->callBack, nullptr);
}

TEST_F(PropoInfoTest, TheEnergyPickUpBindsItsButtonAndHoldsItsIdUntilClosed) {
    auto drop = ExComEnergyDrop::CreateInstance();
    ASSERT_TRUE(drop);
    ASSERT_TRUE(drop->button_Energy);
    drop->SetExCom(5, [] {});
    EXPECT_EQ(drop->id, 5);
    // The callback is only checked for presence, as the widget stores it without calling it.
    EXPECT_NE(drop->callBack, nullptr);
    drop->CloseExCom();
    EXPECT_EQ(drop->id, -1);
    EXPECT_EQ(drop->callBack, nullptr);
}

}  // namespace
