#pragma once
#include <cstdint>
#include <string>

#include "config/Build_BankLevelConfig.h"
#include "config/Build_WoodshedLevelConfig.h"
#include "config/CommonBuffConfig.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/account/GuideManager.h"
#include "data/community/BankManager.h"
#include "data/community/CommunityTest.h"
#include "data/community/WoodshedManager.h"
#include "data/offers/AdFreeManager.h"
#include "platform/SdkADManager.h"
#include "screens/community/CommunityScreenSlots.h"
#include "screens/community/ProductClaim.h"
#include "ui/testing/AwardScreenTestBase.h"

/// The building screens over the community fixture: the bank and the woodshed built at
/// level 1 of two (bank: 60 s, 10 coins, 100 of capacity, then 20 and 200; woodshed:
/// 60 s, 5 wood, 100, then 8 and 150), adverts that answer at once, 1000 diamonds, and
/// the award flow's screens shown for real. The account buffs 1 (coin output +0.2) and
/// 2 (capacity +0.5) are defined, not held.
class BuildScreenTest : public CommunityTestOf<AwardScreenTestBase> {
protected:
    using Lines = std::vector<std::string>;
    static constexpr std::int64_t Now = 1'700'000'000;

    void SetUp() override {
        CommunityTestOf::SetUp();
        TimeTools::SetDateTimeStart(Now);
        CommonData::Instance = std::make_shared<CommonData>();
        SetLanguages("401,次,,,,,\n206,秒,,,,,\n521141,月卡+{0}%,,,,,\n");
        Build_BankLevelConfig::SetString(
            "ID,MaxContent,ProductInterval,ProductValue,Cost,Exp,MaxExp,SkinName\n"
            "int,int,int,int,int,int,int,string\n,,,,,,,\n"
            "1,100,60,10,10,10,20,Lv1\n2,200,60,20,20,15,50,Lv2\n");
        Build_WoodshedLevelConfig::SetString(
            "ID,MaxContent,ProductInterval,ProductValue,Cost,Exp,MaxExp,SkinName\n"
            "int,int,int,int,int,int,int,string\n,,,,,,,\n"
            "1,100,60,5,10,10,20,Lv1\n2,150,50,8,20,15,50,Lv2\n");
        CommonBuffConfig::SetString(
            "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
            "1,a,3,3600,7200,0.2,0,1,0\n2,a,10,3600,7200,0.5,0,1,0\n");
        for (auto* m : std::initializer_list<void (*)()>{
                 [] { BuffManager::Instance().SwitchToCloudData(); }, [] { GuideManager::Instance().SwitchToCloudData(); },
                 [] { FuncRecordManager::Instance().SwitchToCloudData(); },
                 [] { AdFreeManager::Instance().SwitchToCloudData(); }})
            m();
        SdkADManager::Instance().UseAds = false;
        AdFreeLocalData& ads = *AdFreeManager::Instance().LocalData();
        ads.refreshNorAdTimeStamp = TimeTools::NextDay0();
        ads.leftNorAdTimes = 9;
        ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 1000);
        Record().UnlockArea = {0};
        Record().BuildLevelDic = {{11000, 1}, {16000, 1}};
        CommunityScreenSlots::Regist();
        InstallAwardScreens();
        Community().Install();
    }
    static void Clock(std::int64_t t) { TimeTools::SetDateTimeStart(t); }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<missing>"; }
    static bool On(const auto& part) { return part && part->gameObject()->IsActiveSelf(); }
    static bool Clickable(const engine::Ref<engine::Button>& b) { return b && b->interactable(); }
    /// The advert button is switched off, the diamond button greyed out.
    static bool Usable(const ExComVideoBtn01& b) { return b.button_self && b.button_self->enabled(); }
    static bool Usable(const ExComDiamondBtn& b) { return Clickable(b.button_self); }
    /// Claim, advert and diamond button of a claim area, usable or not.
    static std::vector<bool> ClaimButtons(const ProductClaim& c) {
        return {Clickable(c.claimBtn->button_self), Usable(*c.exCom_VideoBtn01), Usable(*c.exCom_DiamondBtn)};
    }
    static inline const std::vector<bool> AllUsable{true, true, true};
    static inline const std::vector<bool> NoneUsable{false, false, false};
    static void Tap(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick().Invoke();
    }
    /// The statistics events written down, without the currency bookkeeping that every
    /// change of items sends.
    Lines Dots() const {
        Lines dots;
        for (const auto& line : Only("dot "))
            if (!line.starts_with("dot virtual_currency") && !line.starts_with("dot CurrentItem")) dots.push_back(line);
        return dots;
    }
    /// Closes the reward pop-ups the claims opened.
    void SettleAwards() { Play(3); }
};
