#pragma once
#include "battle/CampTP.h"
#include "data/battledata/BattleSkillElementBase.h"

/// The camp settings the area checks and the whole-camp check share: which camp they
/// take as reference and whether they select it, its complement and the other camp.
class SelectCampElement : public BattleSkillElementBase {
public:
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsFloorSelfAttr", self.IsFloorSelfAttr);
        io("IsContansOther", self.IsContansOther);
        io("Attr", self.Attr);
        io("IsSelectSelf", self.IsSelectSelf);
    }
    /// The cast's camp with `IsFloorSelfAttr`, else `Attr`.
    int ReferenceCamp(CampTP castCamp) const { return IsFloorSelfAttr ? static_cast<int>(castCamp) : Attr; }

    /// Take the reference camp from the cast rather than from `Attr`.
    bool IsFloorSelfAttr = true;
    bool IsContansOther = false;
    /// A `CampTP` value.
    int Attr = 0;
    /// Select the reference camp itself rather than its complement.
    bool IsSelectSelf = false;
};
