#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

// Elements that act on the storeys of the player's house (numbered from 1 at the
// bottom; the role of seat n - 1 stands on storey n). Each ends its step at once.

/// Shows or hides the pieces of a storey: the highest shown one with `IsMax`.
class FloorActiveSkillData : public BattleElementFields<FloorActiveSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "FloorActiveSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsActive", self.IsActive);
        io("IsMax", self.IsMax);
        io("FloorNum", self.FloorNum);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    bool IsActive = false;
    bool IsMax = true;
    int FloorNum = 1;
};
class FloorActiveSkillAction : public BattleSkillActionBase<FloorActiveSkillAction, FloorActiveSkillData> {
public:
    int floorNum = 0;

protected:
    void RealizationElement() override;
};

/// Takes one storey off the house's count; the house dies with none left.
class FloorNumDelSkillData : public BattleElementFields<FloorNumDelSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "FloorNumDelSkillData";
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};
class FloorNumDelSkillAction : public BattleSkillActionBase<FloorNumDelSkillAction, FloorNumDelSkillData> {
protected:
    void RealizationElement() override;
};

/// Hands a storey's pieces to an object (below the caster, else anywhere in the scene),
/// so that they move with it; the top storey by count with `IsMax`.
class FloorParentSkillData : public BattleElementFields<FloorParentSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "FloorParentSkillData";
    static constexpr const char* NoParentError = "策划！！！楼层父节点路径没有找到: ";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("path", self.path);
        io("IsMax", self.IsMax);
        io("FloorNum", self.FloorNum);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    std::string path;
    bool IsMax = true;
    int FloorNum = 1;
};
class FloorParentSkillAction : public BattleSkillActionBase<FloorParentSkillAction, FloorParentSkillData> {
public:
    int floorNum = 0;

protected:
    void RealizationElement() override;
};

/// Takes the role of a storey out of the fight and shows its skill button stopped.
class FloorPlayerRemoveSkillData : public BattleElementFields<FloorPlayerRemoveSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "FloorPlayerRemoveSkillData";
    static constexpr const char* StopIconPath = "Prefabs/UI/MainBattle/Stop";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsMax", self.IsMax);
        io("FloorNum", self.FloorNum);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    bool IsMax = true;
    int FloorNum = 1;
};
class FloorPlayerRemoveSkillAction
    : public BattleSkillActionBase<FloorPlayerRemoveSkillAction, FloorPlayerRemoveSkillData> {
public:
    int floorNum = 0;

protected:
    void RealizationElement() override;
};

/// Ends its step and does nothing else.
class RemoveFloorSkillData : public BattleElementFields<RemoveFloorSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "RemoveFloorSkillData";
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};
class RemoveFloorSkillAction : public BattleSkillActionBase<RemoveFloorSkillAction, RemoveFloorSkillData> {
protected:
    void RealizationElement() override { RealizationElementEnd(); }
};
