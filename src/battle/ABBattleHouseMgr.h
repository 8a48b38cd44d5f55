#pragma once
#include <map>
#include <memory>
#include <vector>

#include "battle/HouseContr.h"
#include "battle/IBattleHouseMsg.h"
#include "battle/buffs/BuffRootContr.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// A battle mode's house side: the house's scene parts, its storeys (numbered from 1 at
/// the bottom) with their fitments, and the house character. The operations here are
/// what every mode shares.
class ABBattleHouseMgr : public IBattleHouseMsg {
public:
    /// The house graphics; it carries the house's hurt tween.
    engine::Ref<engine::Transform> HouseRoot;
    engine::Ref<engine::Transform> HouseHpPivot;
    /// The roles' stand points on the house, in scene order.
    std::vector<engine::Ref<engine::Transform>> PlayerPosList;
    /// Holds the storeys' fitments.
    engine::Ref<engine::Transform> BuildRoot;
    /// Buff id to level, given to the house character when it is initialised.
    std::map<int, int> HouseBridsBuffDic;
    std::shared_ptr<BuffRootContr> BuffContrMsg = std::make_shared<BuffRootContr>();
    engine::Ref<HouseContr> Contr;
    /// Storey to its fitments.
    std::map<int, std::vector<engine::Ref<engine::Transform>>> m_FloorAllFitment;
    /// Storeys left.
    int MaxFloor = 0;
    /// Storeys at the start of the battle.
    int orgMaxFloor = 0;

    void Install() override {}
    /// The highest storey with a fitment shown; 0 when none is.
    int GetMaxShowFloor() override;
    /// The storey's first fitment that still exists; null when it has none.
    engine::Transform* GetFloorTrans(int aFloor) override;
    /// Every fitment of the storey; a storey without fitments is ignored.
    void SetFloorParent(engine::Transform* parent, int aFloor) override;
    void SetFloorActive(int aFloor, bool isActive) override;
    /// One storey fewer; with none left the house dies.
    void DelFloorNum() override;
    /// The battle is lost: ended, then the description's `onFail`.
    void HouseDie(HouseContr* houseContr) override;
    /// A mode flashes its house graphics; the shared form has none to flash.
    void RedSprite() override {}
    void Uninstall() override;
};
