#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"

class BattleSkillControl;
class CharacterContrBase;

/// The battle-wide home of skill casts: pools casts per skill id and gives bullets and
/// buff containers their scene roots. Each mode's game manager installs it with the
/// battle and uninstalls it at teardown. Main thread only.
class BattleSkillManager : public NuvoFramework::Singleton::Singleton<BattleSkillManager> {
public:
    /// Most spare casts kept per skill id.
    static constexpr int maxSkill = 5;

    bool isInite = false;
    /// "@SkillRoot" and "@BuffRoot" of the battle scene.
    engine::Ref<engine::Transform> SkillRoot, BuffRoot;

    void Install();
    void Uninstall();
    /// A spare cast for the skill, else a new inactive object carrying a new cast.
    BattleSkillControl* GetSkillControlFromPool(int configId);
    /// Takes back an ended cast.
    void RemveSkill(int configId, BattleSkillControl* cast);
    /// Asks `character` for its normal skill once the battle has started.
    void CreateSkill(CharacterContrBase* character);

private:
    std::map<int, std::vector<engine::Ref<BattleSkillControl>>> SkillControlPool;
};
