#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "battle/CampTP.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class BattleConActionInterface;
class BattlePassiveConData;
class BattleSkillControl;
class BattleSkillData;
class CharacterContrBase;
class ExComFlyPassive;
struct SkillBaseConfig;
struct SkillPassiveConfig;

/// One passive skill of a role in battle: watches its conditions every frame on the
/// role's `UpdateAction` and casts its skill when they hold and its cool-down has run
/// out, with a flying label of its name. The role owns it and reuses it from battle to
/// battle (`IniteData`, `StartSkill`, `RecoveryPassiveSkill`). Each cast runs on a skill
/// copy of its own, which the cast hands back when it is recycled; the passive skill's
/// own copy (`EditorSkillData`, for its cool-down) goes back only when it ends. Main
/// thread only.
class BattlePassiveSkillControl {
public:
    BattlePassiveSkillControl();
    ~BattlePassiveSkillControl();
    BattlePassiveSkillControl(const BattlePassiveSkillControl&) = delete;
    BattlePassiveSkillControl& operator=(const BattlePassiveSkillControl&) = delete;

    /// Ended, or never initialised with a row and its data files.
    bool isDestroy = true;
    int PassiveSkillConfigID = 0;
    int SkillLevel = 0;
    const SkillPassiveConfig* skillPassiveConfig = nullptr;
    /// The row of the skill it casts.
    const SkillBaseConfig* SkillConfig = nullptr;
    CampTP CampType = CampTP::Player;
    /// Level copies of the condition file and of the skill it casts.
    std::shared_ptr<BattlePassiveConData> PassiveSkillData;
    std::shared_ptr<BattleSkillData> EditorSkillData;
    /// The role, as given; `Role()` tells whether it still exists.
    CharacterContrBase* FromCharacter = nullptr;
    /// Its running casts.
    std::vector<engine::Ref<BattleSkillControl>> SkillList;
    std::vector<std::shared_ptr<BattleConActionInterface>> ConAndActionList, ConOrActionList;
    /// Run when the passive skill ends.
    std::function<void()> EndCallBack;
    /// The cool-down: the skill copy's `SkillSpceTime`.
    float Cd = 0;
    /// Seconds left; falls below 0 while the conditions fail.
    float leftCd = 0;
    /// The conditions start counting again at the next cool-down end.
    bool isCanReset = false;
    std::shared_ptr<ExComFlyPassive> exComFlyPassive;
    engine::Ref<engine::SceneObject> skillVfx;

    /// Takes the row, the level copies of the condition file and of the skill, and the
    /// cool-down. A missing row or file leaves the passive skill ended, so it never starts.
    /// One still running is ended first.
    void IniteData(CharacterContrBase* role, int passiveSkillId, int level);
    /// Starts the conditions and hooks the per-frame check on the role.
    void StartSkill();
    /// Ends it: the label, the hook, the casts, the conditions, the effect and the copies.
    /// A second call does nothing.
    void RecoveryPassiveSkill();
    /// The role while it exists.
    CharacterContrBase* Role() const;

private:
    void OnUpdate();
    void Cast(CharacterContrBase* role);
    void ShowLabel(CharacterContrBase* role);
    void RemoveSkill(BattleSkillControl* cast);
    void Unhook();

    engine::Ref<CharacterContrBase> role_;
    /// Lets casts that outlive this object find it gone.
    std::shared_ptr<BattlePassiveSkillControl*> self_;
};
