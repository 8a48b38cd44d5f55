#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/level/BattleLevelData.h"
#include "battle/BattleTP.h"
#include "battle/CampTP.h"
#include "battle/CharacterTP.h"
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"

class ABGameMgr;
class CharacterActionControl;
class CharacterContrBase;

/// The battle manager: installs one battle of any mode through the mode's managers,
/// starts, pauses, speeds up, ends and tears it down, and holds what the whole battle
/// shares. One instance for the whole run; main thread only.
class SGameManager : public NuvoFramework::Singleton::Singleton<SGameManager> {
public:
    /// Auto battle: the skill buttons cast by themselves.
    bool isAuto = false;
    /// A battle is installed (from `Install` to `Uninstall` or `Exit`).
    bool isInite = false;
    /// The fight runs (from `StartBattle` to `EndBattle`); characters, skills and
    /// `CreateSoldier` do nothing while it is false.
    bool GameIsStart = false;
    /// The current mode's game manager; null before the first install.
    ABGameMgr* CurGameMsg = nullptr;
    BattleTP CurBattleType = BattleTP::MainBattle;
    /// The current battle's description, kept after teardown until the next install.
    std::shared_ptr<BattleLevelData> battleLevelData;
    /// Editor preview: element data is shared instead of copied. Cleared at teardown.
    bool IsEditor = false;
    /// The result of the last `EndBattle`.
    bool IsSuccess = false;
    /// The third camp's characters, each once. Entries of characters that are gone read
    /// as null; a character leaves when it changes camp, dies or is destroyed, and the
    /// list is emptied at teardown.
    std::vector<engine::Ref<CharacterContrBase>> OtherCharacterList;
    /// Characters whose death has begun and whose scene object is not removed yet.
    std::vector<engine::Ref<CharacterActionControl>> DieNoDestroyActionList;
    /// Parents of the damage numbers and of the HP bars: "Hurt" and "HUD" of the battle
    /// canvas, set by the mode.
    engine::Ref<engine::Transform> HurtUIRoot;
    engine::Ref<engine::Transform> HUDUIRoot;
    /// Resource paths this battle made spawn pools for.
    std::vector<std::string> poolPath;

    // The current mode's scene parts; null before the first install.
    engine::Transform* SceneCanvas() const;
    engine::Transform* ScenePoolParent() const;
    engine::Transform* SceneRoot() const;
    engine::Camera* SceneCamera() const;
    std::map<int, long long>* Reward() const;
    std::string BGMNmae() const;
    void SetBGMNmae(const std::string& name);

    float GameTimeScale() const { return m_gameTimeScale; }
    /// Applies `value` to the frame clock and broadcasts `GameDeceleration` with the old
    /// and the new scale, also when they are equal.
    void SetGameTimeScale(float value);
    /// The speed the fight returns to after a pause.
    float IdleGameTimeScale() const { return m_idleGameTimeScale; }
    /// Stores the speed and applies it.
    void SetIdleGameTimeScale(float value);
    int ExtraCoin() const { return extraCoin_; }
    void SetExtraCoin(int value) { extraCoin_ = value; }
    float SuccessCoinPre() const { return successCoinPre_; }
    void SetSuccessCoinPre(float value) { successCoinPre_ = value; }
    /// Game seconds since `StartBattle`: pauses and speed-ups change how fast it grows.
    float LifeTime() const;

    /// Ignored while a battle is installed.
    void Install(std::shared_ptr<BattleLevelData> data, BattleTP battleTP);
    /// Pausing sets the scale to 0; resuming sets it back to the idle scale.
    void PuseGame(bool isPuase);
    void StartBattle();
    void RestartBattle();
    /// Not guarded: each call ends the mode again and broadcasts `EndGame` again.
    void EndBattle(bool aIsSuccess);
    /// Tears the battle down; ignored when none is installed.
    void Uninstall();
    /// Aborts the battle as lost and tears it down; ignored when none is installed.
    void Exit();

    /// A character of camp `attrTP` from soldier row `aID`: enemies and player soldiers
    /// through their sides (a player soldier is always of kind `PlayerCall`), any other
    /// camp under the scene root and on `OtherCharacterList`. Null while the fight is not
    /// running or when the rows or the template are missing.
    CharacterActionControl* CreateSoldier(int aID, CampTP attrTP, CharacterTP characterTP, engine::Vector3 aPos,
                                          long long aAttack, long long aHP, int aLevel, int aStar);
    /// Listed once.
    void AddOtherCharacter(CharacterContrBase* other);
    void RemoveOtherCharacter(CharacterContrBase* other);
    /// Appends without a duplicate check.
    void WaitDestroyCharacterAction(CharacterActionControl* soldierContr);
    /// Drops the first entry of the character.
    void DestroyEndCharacterAction(CharacterActionControl* soldierContr);
    /// Removes at once every character waiting when the call begins, then empties the list.
    void DestroyDieAction();
    /// Whether a world point lies left of the view's right edge and below its top edge:
    /// only those two edges are tested. False without a camera.
    bool IsWorldInGameView(engine::Vector3 pos) const;
    /// One spawn pool per path for the battle: 2 instances preloaded, at most `aMaxCount`.
    void CreatePool(const std::string& aPath, int aMaxCount);
    /// Removes the battle's spawn pools.
    void RecoveryPools();
    void AddExtraCoin(int aValue) { extraCoin_ += aValue; }
    void AddSuccessCoinPre(float aValue) { successCoinPre_ += aValue; }

private:
    /// What `Uninstall` and `Exit` both do first: idle again at normal speed.
    void LeaveInstalled();
    /// What `Uninstall` and `Exit` both do last: widgets, pools, memory.
    void RecycleBattle();

    float m_gameTimeScale = 1;
    float m_idleGameTimeScale = 1;
    int extraCoin_ = 0;
    float successCoinPre_ = 0;
    float m_StartTime = 0;
};

HD_SINGLETON_EXTERN(SGameManager);
