#pragma once
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "screens/roles/RolesScreenTest.h"
#include "ui/RoleModelStage.h"

/// The ground of the growth showcases' tests: the top bar up before each test, and the
/// level-up's passive-skill draw fixed by `roll` (1: none offered, 0: one offered).
class ShowcaseTest : public RolesScreenTest {
protected:
    static constexpr const char* Hud = "Prefabs/UI/Common/Canvas_Hud";

    void SetUp() override {
        RolesScreenTest::SetUp();
        CharacterManager::PassiveRoll = [this] { return roll; };
        UIManager::Instance().Show(Hud);
        Play(0.5);
    }
    void TearDown() override {
        CharacterManager::PassiveRoll = nullptr;
        RolesScreenTest::TearDown();
    }
    static bool HudShowing() { return Showing<NuvoFramework::UI::Base::IBaseUI>(Hud) != nullptr; }
    /// Track 0 of the model's skeleton as "name loop" or "name once"; empty without one.
    static std::string Track0(engine::SceneObject* model) {
        engine::SkeletonPlayer* s = RoleModelStage::Skeleton(model);
        engine::TrackPlay* track = s ? s->GetCurrent(0) : nullptr;
        return track ? track->animationName + (track->loop ? " loop" : " once") : "";
    }

    float roll = 1;
};
