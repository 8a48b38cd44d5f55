#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleTestBase.h"
#include "battle/characters/PlayerContr.h"
#include "config/CommonBuffConfig.h"
#include "config/GuideConfig.h"
#include "data/account/BuffManager.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/GuideManager.h"
#include "data/battledata/EquipmentAction.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/Camera.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "platform/SdkStatisticManager.h"
#include "screens/battle/ExComSkill.h"
#include "ui/core/UIManager.h"
#include "ui/core/UiComponents.h"

namespace skillbutton_test {

/// A role that records its casts and removals in a shared log.
class ProbeRole : public PlayerContr {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<BattleSkillControl*> removed;
    BattleSkillControl* CreateMaxSkill() override {
        if (log) log->push_back("create");
        return nullptr;
    }
    void RemoveBigSkill(BattleSkillControl* cast) override {
        removed.push_back(cast);
        if (log) log->push_back("remove");
    }
};

/// One button over the sample template in a running main battle, a UI camera that maps
/// screen pixels 1:1 onto the plane z = 0 (screen centre at the origin, where the button
/// stands), and every event a cast sends recorded in order in `log`.
class SkillButtonTest : public BattleTestBase {
protected:
    static constexpr int RoleId = 1001;
    static constexpr int MaxSkill = 501;

    void SetUp() override {
        BattleTestBase::SetUp();
        UiComponents::Register();
        engine::Time::Reset();
        engine::Screen::SetResolution(1000, 1000);
        auto* eye = engine::SceneObject::Create("UICamera");
        auto* cam = eye->AddComponent<engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(500);
        cam->transform()->SetPosition({0, 0, -100});
        UIManager::Instance().UICam = engine::Ref<engine::Camera>(cam);
        // Buffs 1 to 4 cut the max skills' cooldowns by these shares, for ever.
        CommonBuffConfig::SetString(
            "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
            "1,a,5,-1,-1,-0.2,0,1,0\n2,a,5,-1,-1,-1,0,1,0\n3,a,5,-1,-1,-1.5,0,1,0\n4,a,5,-1,-1,0,0,1,0\n");
        GuideConfig::SetString(
            "ID,TutorialTP,EndTP,Type,ShowID,CustomParam,ClassName,StarID,AutoNextID,SaveID,IsSave,Delay,UnlockID\n"
            "int,int,int,int,int,string list,string,int,int,int,int,float,int\n,,,,,,,,,,,,\n"
            "1101,2,0,0,0,,,1101,0,0,1,0,0\n"
            "1501,2,0,0,0,,,1501,0,0,1,0,0\n"
            "1700,2,0,3,0,,GuideStep_EquipTypeConstant,1700,0,0,1,0,0\n");
        FuncGuideServices::GuideShowPanel() = [this](int id) { log.push_back("guide " + std::to_string(id)); };
        LogicStatiscManager::Instance().Triggered.Add([this](StatiscTP tp, int a, int b, int c, int pro) {
            log.push_back(Join("stat", {static_cast<int>(tp), a, b, c, pro}));
        });
        TaskByPoolManager::Instance().Triggered.Add([this](PoolTaskType tp, const std::vector<int>& args) {
            std::vector<int> all{static_cast<int>(tp)};
            all.insert(all.end(), args.begin(), args.end());
            log.push_back(Join("pool", all));
        });
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key == "MainBattleSkill" || key == "EquipmentSkillRelease") log.push_back(key + " " + value);
        });
        Game().GameIsStart = true;
        Game().CurBattleType = BattleTP::MainBattle;
        role = MakeRole(RoleId);
        button = MakeButton();
        ASSERT_TRUE(button);
    }
    void TearDown() override {
        button.reset();
        BattleTestBase::TearDown();
    }

    /// The button under test; the main battle's by default.
    virtual std::unique_ptr<ExComSkillCore> MakeButton() { return ExComSkill::CreateInstance(); }

    ProbeRole* MakeRole(int id, float bigSkillCd = 20) {
        auto* o = engine::SceneObject::Create("Role");
        auto* r = o->AddComponent<ProbeRole>();
        r->ID = id;
        r->MaxSkillID = MaxSkill;
        r->SetBigSkillCD(bigSkillCd);
        r->log = &log;
        return r;
    }
    /// An equipment skill of `type` on the role with the given blackboard.
    EquipmentAction& Equip(int type, const std::vector<std::pair<std::string, float>>& board = {}) {
        auto action = std::make_shared<EquipmentAction>();
        action->m_type = type;
        for (const auto& [name, value] : board) {
            action->m_curAttributeNames.push_back(name);
            action->m_curAttributeValues.push_back(value);
        }
        role->equipAction = action;
        return *action;
    }
    void Bind() { button->SetExCom(0, role, [this] { log.push_back("callback"); }); }
    /// Binds and waits out the first cooldown, so the button is ready.
    void BindReady() {
        Bind();
        button->curTime = 0;
        button->SetState();
        log.clear();
    }
    /// One host frame of `seconds`: the engine's frame, then the button's own step.
    void Frame(double seconds) {
        engine::Loop::Step(seconds);
        if (Game().GameIsStart) button->OnCdSelf();
    }

    engine::PointerEvent At(float x, float y) {
        engine::PointerEvent e;
        e.position = {x, y};
        return e;
    }
    void Press() {
        engine::PointerEvent e = At(500, 500);
        button->touch_hitzone->OnTouchBegin.Invoke(e);
    }
    /// Releases at a screen point; the button's centre by default.
    void Release(float x = 500, float y = 500) {
        engine::PointerEvent e = At(x, y);
        button->touch_hitzone->OnTouchEnd.Invoke(e);
    }
    /// A press held for `seconds` of real time, released on the button.
    void Hold(double seconds) {
        Press();
        engine::Loop::Step(seconds);
        Release();
    }
    bool Casts() const { return std::count(log.begin(), log.end(), "create") > 0; }

    static bool Visible(const engine::Ref<engine::Image>& i) { return i && i->gameObject()->IsActiveInTree(); }
    static bool Visible(const engine::Ref<engine::Text>& t) { return t && t->gameObject()->IsActiveInTree(); }

    static std::string Join(const std::string& head, const std::vector<int>& values) {
        std::string s = head;
        for (int v : values) s += " " + std::to_string(v);
        return s;
    }

    std::vector<std::string> log;
    ProbeRole* role = nullptr;
    std::unique_ptr<ExComSkillCore> button;
};

}  // namespace skillbutton_test
