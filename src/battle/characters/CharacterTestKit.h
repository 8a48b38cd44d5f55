/*
 * Supplies a recording character and a fixture for tests of code that works on characters. The
 * character notes the animations and big-skill switches asked of it instead of playing anything,
 * and the fixture places such characters, initialises them and collects their events. Tests act on
 * the characters, then read `played`, `bigSkillSets` and `raised`.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleTestBase.h"
#include "battle/characters/CharacterContrBase.h"
#include "config/CharacterActionConfig.h"
#include "engine/core/SceneObject.h"

/// A character of any camp that records what the base asks of its kind.
class ProbeCharacter : public CharacterContrBase {
public:
    // Hits have no effect here, so an attack on a probe does not change its HP by this route.
    void Attacked(std::int64_t, CharacterContrBase*, int, bool, bool) override {}
    void PlayIdleAni() override { played.push_back("idle"); }
    void PlayWalkAni() override { played.push_back("walk"); }
    // Only the name is kept. The completion callback is dropped, so whatever waits for the end of
    // the animation does not run.
    void PlayAni(const std::string& name, bool, bool, float, std::function<void()>) override { played.push_back(name); }
    void PlayDieAni() override { played.push_back("die"); }
    void SetIsStopBigSkill(bool on) override {
        // The base still applies the switch; the recording comes on top.
        CharacterContrBase::SetIsStopBigSkill(on);
        bigSkillSets.push_back(on);
    }
    std::vector<std::string> played;
    std::vector<bool> bigSkillSets;
};

/// Characters standing on a line, initialised, with their events recorded.
class CharacterKitTest : public BattleTestBase {
protected:
    struct Raised {
        int id;
        CharacterContrBase::EventArgs args;
    };

    /// `withSkeleton` hangs a skeleton on the child "Ani" (idle, walk, die, walk_2; skins
    /// "tou", "tou2") whose local scale becomes `OrScale`.
    ProbeCharacter* Make(CampTP camp, engine::Vector3 pos, bool withSkeleton = false,
                         CharacterTP kind = CharacterTP::NorEnemy) {
        auto* o = engine::SceneObject::Create("C");
        o->transform()->SetPosition(pos);
        if (withSkeleton) {
            auto* ani = engine::SceneObject::Create("Ani");
            // False keeps the child's local values, so it sits at the parent's position.
            ani->transform()->SetParent(o->transform(), false);
            ani->transform()->SetLocalScale({0.5f, 0.5f, 1});
            auto* sk = ani->AddComponent<engine::SkeletonPlayer>();
            sk->skeletonData = Skeleton();
            sk->Initialize(false);
            auto* vfx = engine::SceneObject::Create("VFXRoot");
            vfx->transform()->SetParent(o->transform(), false);
            // Added only after "Ani" and its skeleton exist, so the character can find them from
            // its first moment.
            auto* c = o->AddComponent<ProbeCharacter>();
            c->VfxRoot = vfx->transform();
            return Start(c, camp, kind);
        }
        return Start(o->AddComponent<ProbeCharacter>(), camp, kind);
    }
    // The recorder goes on last, so events of the initialisation itself are not in `raised`.
    ProbeCharacter* Start(ProbeCharacter* c, CampTP camp, CharacterTP kind) {
        c->Inite(1001, CharAttr(100, 100, 10, 2, 0, 0, 0), kind, camp, 1, 1);
        // All characters of a test share this one row, so changing `row` changes it for each of
        // them.
        c->characterConfig = &row;
        c->isInite = true;
        c->AllActionEvent.Add([this](int id, const CharacterContrBase::EventArgs& a) { raised.push_back({id, a}); });
        return c;
    }
    static std::shared_ptr<engine::SkeletonData> Skeleton() {
        return engine::SkeletonData::FromJson(nlohmann::json::parse(R"({
          "skins": ["tou", "tou2"],
          "animations": [{"name": "idle", "duration": 1}, {"name": "walk", "duration": 1},
                         {"name": "die", "duration": 1}, {"name": "walk_2", "duration": 1},
                         {"name": "run", "duration": 1}]})"),
                                              "probe");
    }
    // Ids in the order raised, mixed across the characters of the test.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& r : raised) ids.push_back(r.id);
        return ids;
    }
    // Searches from the newest event and returns null when there is none. The pointer goes into
    // `raised`, so a further event can invalidate it.
    const Raised* Last(CharacterEventTP id) const {
        for (auto it = raised.rbegin(); it != raised.rend(); ++it)
            if (it->id == static_cast<int>(id)) return &*it;
        return nullptr;
    }

    CharacterActionConfig row;
    std::vector<Raised> raised;
};
