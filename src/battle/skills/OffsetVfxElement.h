#pragma once
#include <string>

#include "battle/skills/SkillVfx.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/math/Vector3.h"

/// The data of an effect element placed on what it is made on by an offset, an angle and
/// a size. `Self` adds its own fields after them (`MoreFields`).
template <class Self>
class OffsetVfxElement : public BattleElementFields<Self, BattleSkillElementBase> {
public:
    template <class S, class IO>
    static void Fields(S& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("VfxPath", self.VfxPath);
        io("OffsetPos", self.OffsetPos);
        io("OffsetAngle", self.OffsetAngle);
        io("OffsetSize", self.OffsetSize);
        Self::MoreFields(self, io);
    }
    void OnChangePath() { SkillVfx::StripTemplateExtension(VfxPath); }

    std::string VfxPath;
    /// Local position, from the root the element's effects hang on.
    engine::Vector3 OffsetPos;
    /// Local Euler angles, degrees.
    engine::Vector3 OffsetAngle;
    float OffsetSize = 1;
};
