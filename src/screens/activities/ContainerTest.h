/*
 * Prepares the state that tests of the activity's main screen and gift pop-up start from, and
 * gives them short ways to change and read it. SetUp fills the config tables and then lists one
 * activity with the manager; Fresh repeats the listing with a new activity but keeps the tables.
 * The other helpers alter that shared `activity`, open screens on it, or step the engine loop so
 * that the screens catch up.
 */
#pragma once

#include "config/ActivityGachaConfig.h"
#include "config/GiftPackByPoolConfig.h"
#include "config/GiftPackPoolConfig.h"
#include "config/TaskPoolConfig.h"
#include "config/UICombinationActivityMainToggleName.h"
#include "data/activities/GiftPackByPool.h"
#include "data/activities/PassRewardByPool.h"
#include "data/activities/TrialLevel.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/tasks/TaskByPool.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "engine/core/Loop.h"
#include "screens/activities/ActivitySlotTab.h"
#include "screens/activities/ExComCombinationActivityPassRewardTab.h"
#include "screens/activities/GachaTabTest.h"
#include "screens/activities/TrialTestTables.h"
#include "screens/activities/UICombinationActivityMain.h"
#include "screens/activities/UICombinationActivityPurchasePackagePopUP.h"
#include "ui/core/ActivityScreenEvents.h"
#include "ui/core/UIClassRegistry.h"

/// The containers over `GachaTabTest`'s activity: its counter shows the invitation (111),
/// and 5 held open the gacha tab. Gift pack 1 is free once, pack 2 sold for diamonds.
class ContainerTest : public GachaTabTest {
protected:
    using Tab = UICombinationActivityMainToggleName;
    using GiftPop = UICombinationActivityPurchasePackagePopUP;
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";

    void SetUp() override {
        GachaTabTest::SetUp();
        ActivityGachaConfig::SetString(
            "ID,GachaLevelCounts,GachaLevelItems,GachaLevelItemsCost,GachaPreviewContentIDs,"
            "GachaPreviewContentNums,GachaParams\n"
            "int,int list,int list,int list,int list,int list,int list\na,b,c,d,e,f,g\n"
            "1,1;10,111;111,1;10,100;101;9001;9002;3001;102;106;2001;2002;103;105;109;110;111;100,"
            "50;10;1;1;1;10;10;10;10;10;10;10;10;10;5,5\n");
        ActivityGachaConfig::SetValue();
        GiftPackPoolConfig::SetString(
            "h\nint,int,int list,int,int,int,int-int map,int,int,int\nh\n"
            "1,640201,,0,0,0,100|1000,1,0,0\n"
            "2,640203,,2,120,0,100|500,3,0,0\n");
        GiftPackPoolConfig::SetValue();
        GiftPackByPoolConfig::SetString("h\nint,int,int,int list\nh\n1,1,2,\n");
        GiftPackByPoolConfig::SetValue();
        // Comes after the gift pack tables are set, because it initialises the pack records.
        List();
    }
    /// The activity made anew, listed alone, its packs built.
    void Fresh() {
        // The records are reset before the activity is made, since making it adds its function
        // records. The new activity ends 86400 seconds, or one day, from now.
        ActivityTestKit::FreshRecords();
        activity = ActivityTestKit::SampleActivity(86400);
        List();
    }
    void List() const {
        activity->FuncGiftPack()->Init();
        // Nothing claimable to begin with.
        for (PoolTask& task : activity->FuncTask()->poolTaskList) task.progress = 0;
        ZarnetActivityManager& m = ZarnetActivityManager::Instance();
        // Replaces the whole list, so no other activity can affect a test. The cache is dropped
        // afterwards for type 4, the sample's `activityType`, so that it can't keep serving the
        // former list.
        m.activityRecordList.assign({activity});
        m.DropCache(4);
    }
    // Purchases on the records directly, with no screen involved; packs of other types stay as
    // they are.
    void TakeFreePack() const {
        for (PoolGiftPack& pack : activity->FuncGiftPack()->poolGiftPackList)
            if (pack.Type() == PoolGiftPackType::Free) pack.Purchase();
    }
    void MakeTaskClaimable() const {
        TaskByPool& pool = *activity->FuncTask();
        // Raises tasks to their target one at a time and stops once the pool reports a reward. If
        // the third task is the first to bring one, tasks one to three stay raised and the rest
        // are untouched.
        for (PoolTask& task : pool.poolTaskList) {
            if (task.Config()) task.progress = task.Config()->Target;
            if (pool.HasRewardUnClaim()) return;
        }
        ADD_FAILURE() << "no task can be made claimable";
    }
    template <class T>
    T* Open(UIManager::ShowArgs args) {
        T* ui = Show<T>(T::Path, args);
        // One short frame lets the new screen update before the test looks at it.
        engine::Loop::Step(0.02);
        return ui;
    }
    template <class T>
    T* Open() {
        return Open<T>({activity});
    }
    // Gives the index of the toggle that is on, or -1 when none is. If toggles 1 and 3 are both
    // on, the expectation fails but the loop goes on and returns 3.
    static int On(const UICombinationActivityMain& ui) {
        int on = -1;
        for (std::size_t i = 0; i < ui.toggleList.size(); ++i)
            if (ui.toggleList[i] && ui.toggleList[i]->isOn()) {
                EXPECT_EQ(on, -1) << "one tab at a time";
                on = static_cast<int>(i);
            }
        return on;
    }
    static bool Red(const UICombinationActivityMain& ui, Tab tab) {
        const auto& dot = ui.redTipList[static_cast<int>(tab)];
        // A missing dot counts as not red.
        return dot && dot->gameObject()->IsActiveSelf();
    }
    /// Lets the close tweens end.
    static void Settle() {
        // Ten steps of 0.05 add up to half a second of loop time.
        for (int i = 0; i < 10; ++i) engine::Loop::Step(0.05);
    }
    static bool HudShowing() {
        const auto* hud = UIManager::Instance().GetUIByName(HudPath);
        // False both when the HUD doesn't exist and when it exists but is hidden.
        return hud && hud->IsShowing();
    }
    void End() {
        // The end time is moved into the past before the event is raised by hand, so listeners
        // already find the activity over.
        activity->endTime = TimeTools::GetTimeStamp() - 1;
        ZarnetActivityManager::Instance().OnActivityStateChanged.Invoke(*activity);
    }
};
