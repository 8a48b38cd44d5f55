/*
 * Builds a small game state in which the wanted poster can be opened and read back as short
 * strings. SetUp loads the text, item and bounty tables and hooks the sprite and statistics
 * sources, so that the fixture's map and vectors record what the screen asks for and sends. A test
 * picks the bounty state with Set, opens the poster, then reads it through Marks, Skin and the
 * recorded vectors. Set writes the manager's data without sending an event, so it has to come
 * before Open, or be followed by OnTaskDataChanged when the poster is already open.
 */
#pragma once
#include <map>
#include <string>

#include "config/ItemConfig.h"
#include "config/WantedTaskConfig.h"
#include "data/items/IconSprites.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/WantedTaskManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Loop.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/menu/ElementWantedReward.h"
#include "screens/menu/MenuScreenSlots.h"
#include "screens/menu/UIWanted.h"
#include "ui/testing/AwardScreenTestBase.h"
#include "ui/RoleModelStage.h"
#include "ui/listview/RondixHorizontalRect.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/popups/UICongratObtaining.h"

/// A chain of three bounties against the sample's zombies (soldier 1001): 1 and 2 want 10
/// kills, the last one 20; each pays 50, 60 or 70 coins. The marks' sprites are 60 wide on
/// a row of 600.
class UIWantedTest : public AwardScreenTestBase {
protected:
    void SetUp() override {
        AwardScreenTestBase::SetUp();
        SetLanguages("1,金币,,,,,\n120,领取,,,,,\n500285,去战斗,,,,,\n500290,第{0}章,,,,,\n"
                     "11,开始,,,,,\n12,结束,,,,,\n13,僵尸,,,,,\n");
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,1,coin,0,1,0,0,1\n");
        // The last three numbers of a row are text ids from the table above: 13 is the target's
        // name, 11 the line of a running bounty and 12 the line of a finished one.
        WantedTaskConfig::SetString(
            "h\nh\nh\n"
            "1,100,50,1001,10,100002,13,11,12\n"
            "2,100,60,1001,10,100002,13,11,12\n"
            "3,100,70,1001,20,100002,13,11,12\n");
        WantedTaskConfig::SetValue();
        W().SwitchToCloudData();
        SpawnManager::Instance().CreatePool(ElementWantedReward::AssetsName, "UI", 0);
        // A sprite is made at the first request for its name and handed out again afterwards. That
        // one-to-one link lets SpriteName get from a sprite back to its name.
        IconSprites::SetSource([this](const std::string& name) -> engine::Sprite* {
            auto& sprite = sprites[name];
            if (!sprite) sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 60, 40}, {0.5f, 0.5f});
            return sprite;
        });
        // Only the name is recorded; the image itself is left without a sprite.
        IconSprites::SetLangSource([this](engine::Image*, const std::string& name) { langSprites.push_back(name); });
        MenuScreenSlots::Regist();
        InstallAwardScreens();
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key == "WantedTaskClaim") claims.push_back(value);
        });
        // The next-chapter note prints this number: "第{0}章" becomes "第2章".
        MainLevelManager::Instance().curChapter = 2;
    }
    static WantedTaskManager& W() { return WantedTaskManager::Instance(); }
    /// Bounty `id` current with `kills`, `waiting` finished and unclaimed, `last` claimed.
    static void Set(int id, int kills, std::vector<int> waiting = {}, int last = 0) {
        W().Data().completeTasks = std::move(waiting);
        W().Data().LastGetAwardTask = last;
        W().Data().curTask = WantedTask(id, {{1001, kills}});
        // The extended task is built from the current one, so it is replaced last; otherwise it
        // would still describe the previous bounty.
        W().taskEx.emplace(*W().Data().curTask);
    }
    UIWanted* Open() { return Show<UIWanted>(UIWanted::Path); }
    std::string SpriteName(const engine::Image* image) const {
        for (const auto& [name, sprite] : sprites)
            if (image && image->sprite() == sprite) return name;
        // A null image and a sprite that did not come from the map both end here, and Marks turns
        // the empty name into "?".
        return "";
    }
    /// The marks as "j" (killed) and "w" (to kill), in order; checks their names.
    std::string Marks(UIWanted* ui) const {
        std::string marks;
        engine::Transform* row = ui->killCounter->transform();
        for (int i = 0; i < row->childCount(); ++i) {
            engine::Transform* mark = row->GetChild(i);
            EXPECT_EQ(mark->gameObject()->name(), "Kill_" + std::to_string(i));
            const std::string name = SpriteName(mark->gameObject()->GetComponent<engine::Image>());
            marks += name == UIWanted::KillSprite ? "j" : name == UIWanted::NoKillSprite ? "w" : "?";
        }
        return marks;
    }
    static engine::Transform* Slot0(UIWanted* ui) { return ui->image_ChapterBG->transform()->GetChild(0); }
    static std::string Skin(UIWanted* ui) {
        engine::Transform* slot = Slot0(ui);
        // Any count but one is returned as text, so a missing or left-over portrait fails the
        // comparison with the count in its message.
        if (slot->childCount() != 1) return "portraits: " + std::to_string(slot->childCount());
        engine::SkeletonPlayer* s = RoleModelStage::Skeleton(slot->GetChild(0)->gameObject());
        // Skin and running animation are joined by a space, as in "tou idle".
        return s ? s->skin() + " " + s->CurrentName() : "no skeleton";
    }
    static bool Press(UIWanted* ui) { return ui->button_Action->Press(); }

    std::map<std::string, engine::Sprite*> sprites;
    std::vector<std::string> langSprites;
    std::vector<std::string> claims;
};
