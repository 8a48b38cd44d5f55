#pragma once
#include <array>
#include <string>
#include <vector>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CharacterContrBase;

/// A curved beam from the bullet to the first selected enemy, redrawn every frame until
/// the step stops, with an effect at its end.
class CreatBezierVFXToSelectSkillData
    : public BattleElementFields<CreatBezierVFXToSelectSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "CreatBezierVFXToSelectSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("VfxPath", self.VfxPath);
        io("VfxPathEnd", self.VfxPathEnd);
        io("Height", self.Height);
        io("CenterRota", self.CenterRota);
        io("IsRandom", self.IsRandom);
        io("PointCount", self.PointCount);
        io("OffsetEndPos", self.OffsetEndPos);
        io("IsHideOnNoSelected", self.IsHideOnNoSelected);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    void OnChangePath();
    void OnChangeVfxPathEnd();

    /// A template with a line renderer at its root.
    std::string VfxPath;
    /// A particle effect at the beam's end.
    std::string VfxPathEnd;
    /// The world height of the middle control point; with `IsRandom` added to the line's.
    float Height = 0;
    /// Where along the line the middle control point lies, as a fraction.
    float CenterRota = 0;
    /// Jitter the fraction and the height every frame.
    bool IsRandom = false;
    /// The curve is drawn through `PointCount` + 1 points.
    int PointCount = 40;
    /// Added to the target's hit point.
    engine::Vector3 OffsetEndPos;
    /// Hide beam and end effect while there is no target; otherwise they keep their shape.
    bool IsHideOnNoSelected = false;
};

class CreatBezierVFXToSelectSkillAction
    : public BattleSkillActionBase<CreatBezierVFXToSelectSkillAction, CreatBezierVFXToSelectSkillData> {
public:
    /// The first selected character that is alive and not of the bullet's camp, or null.
    static CharacterContrBase* Target(const BattleSkillBulletControl& bullet);

    std::array<engine::Vector3, 3> pathPontArr{};
    /// The points of the last drawn curve.
    std::vector<engine::Vector3> pathArr;
    engine::Ref<engine::LineRenderer> water;
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<engine::Vector3> path;
    int startpathindex = 0;
    float curTime = 0;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void OnUpdate();
    void Show(bool on);
};
