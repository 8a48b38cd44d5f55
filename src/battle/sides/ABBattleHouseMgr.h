#pragma once
#include <map>
#include <memory>
#include <vector>

#include "battle/BuffLevelTable.h"
#include "battle/characters/HouseContr.h"
#include "battle/sides/IBattleHouseMsg.h"
#include "battle/buffs/BuffRootContr.h"
#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "framework/MsgManager.h"

class BattleLevelData;
class CommonData;

/// A battle mode's house side for one battle: the house character hung into the scene,
/// the fitments the house level unlocked grouped by storey (numbered from 1 at the
/// bottom), the seats of the roles, the house's HP and buffs at scene-ready, the storey
/// operations of the skills, the hit flash and the defeat when the house dies. The modes
/// differ only in the hooks below. `Install` expects the emptied state `Uninstall` leaves.
class ABBattleHouseMgr : public IBattleHouseMsg {
public:
    static constexpr const char* HousePrefabPath = "SceneMain/HouseContr";
    static constexpr const char* MissingFitmentError = "策划策划！！！检测一下HouseConfig表配置配件场景没有";

    /// The house graphics; it carries the house's hurt tween.
    engine::Ref<engine::Transform> HouseRoot;
    engine::Ref<engine::Transform> HouseHpPivot;
    /// The roles' seats: index = seat number, from 0; seat k stands on storey k + 1.
    std::vector<engine::Ref<engine::Transform>> PlayerPosList;
    /// Holds the storey anchors ("Floor_<n>") and the fitments.
    engine::Ref<engine::Transform> BuildRoot;
    /// Buff id to level, put on the house at scene-ready; the mode's game manager fills it
    /// before the battle.
    BuffLevelTable HouseBridsBuffDic;
    std::shared_ptr<BuffRootContr> BuffContrMsg = std::make_shared<BuffRootContr>();
    engine::Ref<HouseContr> Contr;
    /// Storey to its shown fitments, in unlock order.
    std::map<int, std::vector<engine::Ref<engine::Transform>>> m_FloorAllFitment;
    /// Storeys left.
    int MaxFloor = 0;
    /// Storeys at install.
    int orgMaxFloor = 0;
    /// The shown fitments' sprite renderers in unlock order; the first leads the flash.
    std::vector<engine::Ref<engine::SpriteRenderer>> houseSpriteRenderer;
    /// The flash's two tweens, made at the first hit and kept until `Uninstall`.
    std::shared_ptr<engine::Tween> redtween;
    std::shared_ptr<engine::Tween> whitetween;

    /// Hangs the house character into the battle scene, shows the unlocked fitments,
    /// collects the seats and waits for `SceneReadyEnd`.
    void Install() override;
    /// The highest storey whose first fitment is shown; `orgMaxFloor` when none is or
    /// when the house had no storeys.
    int GetMaxShowFloor() override;
    /// The storey's anchor "Floor_<n>" under `BuildRoot`; null when absent.
    engine::Transform* GetFloorTrans(int aFloor) override;
    /// Every fitment of the storey keeps its world position; a storey without fitments
    /// is left alone.
    void SetFloorParent(engine::Transform* parent, int aFloor) override;
    void SetFloorActive(int aFloor, bool isActive) override;
    /// One storey fewer; with none left the house dies.
    void DelFloorNum() override;
    /// The battle is lost: acts once per battle and only while the fight runs, so a
    /// house killed by its last storey and by its HP in one frame loses once.
    void HouseDie(HouseContr* houseContr) override;
    /// Red over 0.2 s, then white again after 0.2 s; a hit during a flash restarts it.
    void RedSprite() override;
    void Uninstall() override;

protected:
    /// The least damage a hit deals to this mode's house; the main house's by default.
    virtual int HouseDefensiveMin(const CommonData& common) const;
    /// HP, then the house buffs, then the refresh; the main form.
    virtual void OnSceneReadyEnd(MsgArgs* args);
    /// After the battle ended as lost: the description's `onFail`.
    virtual void AfterHouseLost();

    /// The battle's description (the battle manager holds the mode's own).
    static std::shared_ptr<BattleLevelData> Description();
    /// min(`maxHouseLevel`, `curHouseLevel`) of the description's house; 0 without one.
    static int HouseLevel();
    /// The house data's `curHouseHp`; 0 without one.
    static std::int64_t HouseHp();
    /// h plus h times the held `DOUBLE_HOUSE_HP` share, rounded half to even.
    static std::int64_t BuffedHouseHp(std::int64_t h);
    /// Initialises the house character with this HP and maximum HP.
    void IniteHouse(std::int64_t hp, std::int64_t maxHp);
    void ApplyHouseBuffs();

private:
    void OnSceneReadyMsg(MsgArgs* args) { OnSceneReadyEnd(args); }
    void OnGameEnd(MsgArgs*) {}
    MsgManager::Handler SceneReadyHandler();
    MsgManager::Handler GameEndHandler();
    void ShowFitments(int houseLevel);
    /// The later renderers take the first one's colour.
    void CopyFlashColour();

    bool listening_ = false;
    bool houseDead_ = false;
};
