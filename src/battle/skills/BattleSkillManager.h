#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"

class BattleSkillBulletControl;
class BattleSkillControl;
class CharacterContrBase;

/// The battle-wide home of skill casts: pools casts per skill id and bullets per
/// launcher id, and gives bullets and buff containers their scene roots. Each mode's
/// game manager installs it with the battle and uninstalls it at teardown. Main thread
/// only.
class BattleSkillManager : public NuvoFramework::Singleton::Singleton<BattleSkillManager> {
public:
    /// Most spare casts kept per skill id.
    static constexpr int maxSkill = 5;
    /// Most spare bullets kept per launcher id.
    static constexpr int maxBullet = 4;

    bool isInite = false;
    /// "@SkillRoot" and "@BuffRoot" of the battle scene.
    engine::Ref<engine::Transform> SkillRoot, BuffRoot;

    void Install();
    /// Destroys the spare casts and bullets. Running casts belong to their owners; one
    /// that ends afterwards is destroyed outright.
    void Uninstall();
    /// A spare cast for the skill, else a new inactive object carrying a new cast.
    BattleSkillControl* GetSkillControlFromPool(int configId);
    /// Takes back a recycled cast: kept under the scene pool while fewer than `maxSkill`
    /// spares wait, else destroyed.
    void RemveSkill(int configId, BattleSkillControl* cast);
    /// A spare bullet for the launcher id, else a new object carrying a new bullet.
    BattleSkillBulletControl* GetBullet(std::int64_t launcherId);
    /// Takes back a recycled bullet; one returned twice is logged and kept once.
    void RecoveryBullet(BattleSkillBulletControl* bullet, std::int64_t launcherId);
    /// Asks `character` for its normal skill once the battle has started.
    void CreateSkill(CharacterContrBase* character);

    std::size_t SpareCasts(int configId) const;
    std::size_t SpareBullets(std::int64_t launcherId) const;

private:
    std::map<int, std::vector<engine::Ref<BattleSkillControl>>> SkillControlPool;
    std::map<std::int64_t, std::vector<engine::Ref<BattleSkillBulletControl>>> BulletControlPool;
};

HD_SINGLETON_EXTERN(BattleSkillManager);
