#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/CampTP.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class BattleSkillData;
struct BattleSkillLauncherData;
class BattleSkillLauncherControl;
class CharacterContrBase;
struct SkillBaseConfig;

/// One running cast of a skill: it hangs on its caster, fires its launchers and ends
/// when the last launcher has ended, telling its owner through `FormRemoveSkill`; the
/// owner then takes it off its lists and calls `FromCharacterRecoveryDestroy`. Casts are
/// pooled by the skill manager. Main thread only.
class BattleSkillControl : public engine::Behaviour {
public:
    static constexpr const char* TypeName = "BattleSkillControl";

    /// -1 once recycled.
    int SkillConfigID = -1;
    /// The caster's level at the cast (a passive skill's level for its casts); -1 once
    /// recycled.
    int SkillLevel = -1;
    /// The skill's config row; null when the table lacks it.
    const SkillBaseConfig* SkillConfig = nullptr;
    /// The level copy this cast runs; handed back to its pool at recycling.
    std::shared_ptr<BattleSkillData> SkillData;
    engine::Ref<CharacterContrBase> FromCharacter;
    /// The cast's first launcher while it lives.
    engine::Ref<BattleSkillLauncherControl> SkillLauncherControlRoot;
    /// Live launchers in creation order.
    std::vector<engine::Ref<BattleSkillLauncherControl>> LauncherList;
    /// The caster's camp at the cast.
    CampTP CampType = CampTP::Player;
    /// Run once when the cast is recycled.
    std::function<void(BattleSkillControl*)> DestroyAcion;
    /// The owner's removal; the cast calls it when it has ended.
    std::function<void(BattleSkillControl*)> FormRemoveSkill;
    bool isDestroy = false;
    /// One spare launcher per launcher data, kept inside this cast.
    std::map<const BattleSkillLauncherData*, engine::Ref<BattleSkillLauncherControl>> LauncherControlPool;

    /// Stores the copy, the skill id and the level for the next start.
    virtual void IniteData(std::shared_ptr<BattleSkillData> data, int configId, int level);
    /// Starts the cast from `caster`; a gone or dead caster, or no data, ends it at once
    /// through its owner.
    virtual void StartLuancher(CharacterContrBase* caster);
    /// Adds and starts one more launcher at `worldPos`; null once the cast is recycled.
    BattleSkillLauncherControl* CreateOtherLuancher(BattleSkillLauncherData* data, engine::Vector3 worldPos);
    /// Called by a launcher that has ended; the cast ends with its last launcher.
    void RemoveSkillLauncherControl(BattleSkillLauncherControl* launcher);
    /// Asks the owner to end the cast.
    void RecoveryDestroy();
    /// Recycles the cast after its owner let it go; nothing when already recycled.
    virtual void FromCharacterRecoveryDestroy();
    /// A new cast's state for a retired one made again, keeping the room of its lists.
    void Renew();

protected:
    void OnDisable() override;

private:
    void OnCasterDie(CharacterContrBase* caster);
    BattleSkillLauncherControl* TakeLauncher(BattleSkillLauncherData* data);
    void KeepSpare(BattleSkillLauncherControl* launcher);
};
