/*
 * Sets up the shared ground for the goose roc screen tests: a fixed clock, small config tables,
 * fresh managers, registered screens and a log of what was broadcast or reported. Tests open
 * screens through `Open`, act on them, and read the log back through `Heard`. The configs and the
 * clock are set before the goose manager is installed, and the screens are registered last.
 */
#pragma once

#include "config/CommunityBuildConfig.h"
#include "config/ItemConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/community/CommunityManager.h"
#include "data/community/GooseRocManager.h"
#include "engine/core/Loop.h"
#include "framework/TimeTools.h"
#include "platform/SdkStatisticManager.h"
#include "screens/community/CommunityScreenSlots.h"
#include "screens/community/GooseRocScreens.h"
#include "screens/community/UIBuild_GooseRoc.h"
#include "screens/community/UIBuild_GooseRocDanOpen.h"
#include "screens/community/UIBuild_GooseRocOtherDan.h"
#include "screens/community/UIBuild_GooseRocRankUp.h"
#include "screens/community/UIBuild_GooseRocRewardOpen.h"
#include "ui/testing/AwardScreenTestBase.h"
#include "ui/cells/ElementVertocalItem.h"
#include "ui/popups/UICongratObtaining.h"

/// The goose roc built at level 1 with coins, diamonds and wood as its rewards (wood, of
/// weight 0 after the others, only in a full egg); no extra-egg offer unless a test asks
/// for it. Messages 164 and the statistics are written down in `heard`.
class GooseRocScreensTest : public AwardScreenTestBase {
protected:
    // Rounds down to a UTC midnight and adds twelve hours: 1,700,000,000 leaves a remainder of
    // 80,000, giving 1,699,920,000 + 43,200 = 1,699,963,200. Starting at midday keeps the short
    // waits of the tests far from a change of UTC day.
    static constexpr std::int64_t Noon = 1'700'000'000 - 1'700'000'000 % 86400 + 43200;

    void SetUp() override {
        AwardScreenTestBase::SetUp();
        SetLanguages("305,全部,,,,,\n306,金币,,,,,\n307,钻石,,,,,\n308,木材,,,,,\n");
        CommonData::Instance = std::make_shared<CommonData>();
        // A chance of 0 keeps the extra-egg offer away; tests that want it set 1.
        CommonData::Instance->GooseRocOtherProb = 0;
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n15000,0,0,,,0,0,,,0\n");
        // The lists run in parallel by reward index: index 0 is item 100, count 500, text 306;
        // index 1 is item 101, count 10, text 307; index 2 is item 106, count 50, text 308. Tests
        // pick a reward by setting `DropRewardIndex` to one of these.
        Build_GooseRocLevelConfig::SetString(
            "h\nh\nh\n15001,100;101;106,500;10;50,60;10;0,0,50,10,30,306;307;308,306;307;308\n");
        TimeTools::SetDateTimeStart(Noon);
        FuncRecordManager::Instance().SwitchToCloudData();
        CommunityManager::Instance().SwitchToCloudData();
        CommunityManager::Instance().Data().BuildLevelDic[GooseRocManager::ID] = 1;
        Goose().SwitchToCloudData();
        Goose().Install();
        SpawnManager::Instance().CreatePool(ElementVertocalItem::AssetsName, "UI", 0);
        CommunityScreenSlots::Regist();
        InstallAwardScreens();
        MsgManager::Instance().Register(BattleMsg::OpenOrCloseBuildUI, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            heard.push_back(std::string("build ui ") + (a->Get<bool>(0) ? "open" : "closed"));
        }));
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            // Key and value are joined by a space, so `Heard` can select reports by their key.
            heard.push_back(key + " " + value);
        });
    }
    void TearDown() override {
        // Undoes the `Install` of `SetUp` while the base fixture is still in place.
        Goose().Uninstall();
        AwardScreenTestBase::TearDown();
    }
    static GooseRocManager& Goose() { return GooseRocManager::Instance(); }
    static GooseRocLocalData& Data() { return *Goose().LocalData(); }
    template <class T>
    static T* Open(const char* path, const UIManager::ShowArgs& args = {}) {
        // Null when the screen shown is not a `T`, which the tests check before using it.
        return dynamic_cast<T*>(UIManager::Instance().Show(path, args));
    }
    // False when no reward pop-up is showing, so a test can assert that one was there to close.
    static bool CloseRewardPopup() {
        auto* popup = Showing<UICongratObtaining>(UICongratObtaining::Path);
        if (!popup) return false;
        popup->OnClickExit();
        return true;
    }
    std::vector<std::string> Heard(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& h : heard)
            if (h.rfind(prefix, 0) == 0) out.push_back(h);
        return out;
    }
    std::vector<std::string> heard;
};
