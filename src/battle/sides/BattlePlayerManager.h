#pragma once
#include <map>
#include <vector>

#include "battle/sides/ABBattlePlayerMgr.h"
#include "battle/ISceneManager.h"
#include "framework/Singleton.h"

/// The current battle mode's player side, for code that does not know the mode. Every
/// member but `GetPlayerContr` forwards to the mode manager that the last `Install`
/// selected; before the first `Install` the lists read as null and the operations do
/// nothing.
class BattlePlayerManager : public NuvoFramework::Singleton::Singleton<BattlePlayerManager>, public ISceneManager {
public:
    ABBattlePlayerMgr* CurBattlePlayerMgr = nullptr;

    /// Selects the mode manager of the battle's mode and installs it.
    void Install() override;
    void Uninstall() override;
    void OnUpdate() override {}
    /// The first role of the line-up that still exists with config id `aID`; null when none.
    PlayerContr* GetPlayerContr(int aID);

    std::map<int, NuvoFramework::Persistent::RoleInfo>* BattleToRole();
    std::vector<engine::Ref<PlayerContr>>* PlayerList();
    std::vector<engine::Ref<CharacterActionControl>>* PlayerSoldierList();
    BuffLevelTable* CallSoldierBirdsBuffDic();
    BuffLevelTable* PlayerBridsBuffDic();
    std::map<int, BuffLevelTable>* PlayerOfIDBridsBuffDic();

    void RemovePlayer(PlayerContr* playerContr);
    CharacterActionControl* CreatePlayerSoldier(int aID, engine::Vector3 aPos, std::int64_t aAttack, std::int64_t aHP,
                                                int aLevel, int aStar);
    void AddSoldier(CharacterActionControl* soldierContr);
    void RemoveSoldier(CharacterActionControl* soldierContr);
    void GetAllPlayerContr(std::vector<engine::Ref<CharacterContrBase>>& aList, bool isAddPlayer, bool isAddSoldier,
                           bool isAddHouse);
};

HD_SINGLETON_EXTERN(BattlePlayerManager);
