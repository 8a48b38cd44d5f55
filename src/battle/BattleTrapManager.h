#pragma once
#include <map>
#include <vector>

#include "battle/CharacterContrBase.h"
#include "battle/ISceneManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/MsgManager.h"
#include "framework/Singleton.h"

/// The traps of a main battle: they stand under the scene's "@Trap" and take their buff
/// tables when the scene is ready. Only the main mode installs it. Main thread only.
class BattleTrapManager : public NuvoFramework::Singleton::Singleton<BattleTrapManager>, public ISceneManager {
public:
    /// The placed traps; entries that are gone read as null.
    std::vector<engine::Ref<CharacterContrBase>> TrapList;
    /// Buff id to level, for every trap.
    std::map<int, int> TrapBridsBuffDic;
    /// Trap id to its own table of buff id to level.
    std::map<int, std::map<int, int>> TrapOfIDBridsBuffDic;
    engine::Ref<engine::Transform> m_TrapRoot;

    /// Empties the list, finds "@Trap" in the battle scene and waits for `SceneReadyEnd`.
    /// Placing the owned traps comes with the trap feature (`TrapManager` owns no
    /// placement yet).
    void Install() override;
    /// Empties both tables, stops waiting, destroys the traps and empties the list.
    void Uninstall() override;
    void OnUpdate() override {}

    /// Lists a trap once.
    void AddTrap(CharacterContrBase* trap);

private:
    void OnSceneReadyEnd(MsgArgs* msg);
    MsgManager::Handler SceneReadyHandler();
    bool listening_ = false;
};
