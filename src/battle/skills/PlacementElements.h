#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// The placements: each puts or turns the bullet (or a part of its caster) and passes on
// at once; the following ones keep placing it every frame until they stop.

namespace engine {
class SkeletonPlayer;
}

/// Puts the bullet at a world position.
class SetWordPositionElement : public BattleElementFields<SetWordPositionElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetWordPositionElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("WordPos", self.WordPos);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    engine::Vector3 WordPos;
};

class SetWordPositionSkillAction : public BattleSkillActionBase<SetWordPositionSkillAction, SetWordPositionElement> {
protected:
    void RealizationElement() override;
};

/// Turns the bullet's up axis along a world direction.
class SetWordDirectElement : public BattleElementFields<SetWordDirectElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetWordDirectElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("Dirc", self.Dirc);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    engine::Vector3 Dirc{1, 0, 0};
};

class SetWordDirectSkillAction : public BattleSkillActionBase<SetWordDirectSkillAction, SetWordDirectElement> {
protected:
    void RealizationElement() override;
};

/// Turns the bullet's up axis along a direction of the launcher's local space.
class SetLocalDirectElement : public BattleElementFields<SetLocalDirectElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetLocalDirectElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("Dirc", self.Dirc);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    engine::Vector3 Dirc{-1, 0, 0};
};

class SetLocalDirectSkillAction : public BattleSkillActionBase<SetLocalDirectSkillAction, SetLocalDirectElement> {
protected:
    void RealizationElement() override;
};

/// Puts the bullet at a point of the launcher's local space, or a random one near it;
/// `IsFloor` keeps it there every frame.
class SetLocalPositionElement : public BattleElementFields<SetLocalPositionElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetLocalPositionElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("LocalPos", self.LocalPos);
        io("IsUseRange", self.IsUseRange);
        io("LocalPosRange", self.LocalPosRange);
        io("IsFloor", self.IsFloor);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    engine::Vector3 LocalPos;
    bool IsUseRange = false;
    /// The largest random offset on x and y.
    engine::Vector3 LocalPosRange;
    bool IsFloor = false;
};

class SetLocalPositionSkillAction
    : public BattleSkillActionBase<SetLocalPositionSkillAction, SetLocalPositionElement> {
public:
    engine::Vector3 localPos;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void Place();
};

/// Keeps the bullet on its launcher every frame.
class SetPosFllowLuncherSkillData : public BattleElementFields<SetPosFllowLuncherSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetPosFllowLuncherSkillData";
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class SetPosFllowLuncherSkillAction
    : public BattleSkillActionBase<SetPosFllowLuncherSkillAction, SetPosFllowLuncherSkillData> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void Follow();
};

/// Puts the bullet on a bone of the caster's skeleton; `IsFloor` keeps it there.
class SetPosOfAniBoneSkillData : public BattleElementFields<SetPosOfAniBoneSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetPosOfAniBoneSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("BoneName", self.BoneName);
        io("IsFloor", self.IsFloor);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    std::string BoneName;
    bool IsFloor = false;
};

class SetPosOfAniBoneSkillAction
    : public BattleSkillActionBase<SetPosOfAniBoneSkillAction, SetPosOfAniBoneSkillData> {
public:
    /// The skeleton whose bone was found; null when the bone is missing.
    engine::Ref<engine::SkeletonPlayer> targetPos;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void Place();
};

/// Shows or hides a descendant of the caster by path.
class SetFromPathAtiveSkillData : public BattleElementFields<SetFromPathAtiveSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetFromPathAtiveSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("Path", self.Path);
        io("IsActive", self.IsActive);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    std::string Path;
    bool IsActive = false;
};

class SetFromPathAtiveSkillAction
    : public BattleSkillActionBase<SetFromPathAtiveSkillAction, SetFromPathAtiveSkillData> {
protected:
    void RealizationElement() override;
};
