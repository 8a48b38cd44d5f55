#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillData.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"

class BattleSkillLauncherControl;

/// A further launcher of the same cast, with bullets and elements of its own.
class CreateLuncherSkillData : public BattleElementFields<CreateLuncherSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "CreateLuncherSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsUseBattlePos", self.IsUseBattlePos);
        io("IsFllowBattle", self.IsFllowBattle);
        io("IsDestroyNext", self.IsDestroyNext);
        io("IsFloorButtleDestroy", self.IsFloorButtleDestroy);
    }
    void Read(const data::JsonValue& json) override;
    void Write(data::JsonValue& json) const override;
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    /// Levels the nested launcher like a top one: the owning bullet's level, then the
    /// master's launcher at the same place, its texts going to the owning skill.
    void SetDataLevel(const BattleElementData& master) override;

    BattleSkillLauncherData LauncherData;
    /// At the bullet; otherwise at the cast.
    bool IsUseBattlePos = false;
    /// With `IsUseBattlePos`: the launcher keeps to the bullet every frame.
    bool IsFllowBattle = false;
    /// The step ends when the launcher is destroyed; otherwise at once.
    bool IsDestroyNext = false;
    /// Stopping the step removes the launcher.
    bool IsFloorButtleDestroy = false;
};

class CreateLuncherSkillAction : public BattleSkillActionBase<CreateLuncherSkillAction, CreateLuncherSkillData> {
public:
    engine::Ref<BattleSkillLauncherControl> launcherControl;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
    void OnRecovery() override;

private:
    void Follow();
    void OnLauncherDestroy();
    /// Takes the destruction handler off the launcher, if it is still running.
    void Unhook();

    /// The launcher's destruction ends the step.
    bool endOnDestroy = false;
};
