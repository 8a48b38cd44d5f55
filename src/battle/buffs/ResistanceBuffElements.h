#pragma once
#include <cstdint>
#include <vector>

#include "battle/buffs/BuffDefenseAction.h"
#include "engine/core/Delegate.h"

// Buff elements that make the host refuse buffs of some states, wait for such a refusal,
// or cap and reduce the hits an enemy or soldier takes.

class ResistanceStateBuffAction;
/// The host refuses buffs of the listed states while the buff runs.
struct ResistanceStateBuffData : BuffElementData<ResistanceStateBuffData, ResistanceStateBuffAction> {
    static constexpr const char* KindName = "ResistanceStateBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("State", self.State);
    }
    /// `CharacterState`s.
    std::vector<int> State;
};
class ResistanceStateBuffAction : public BuffHostAction<ResistanceStateBuffAction, ResistanceStateBuffData> {
public:
    /// The resistances this use added; one the host already had is left to its holder.
    std::vector<CharacterState> resistanceStateList;

protected:
    void Apply(CharacterContrBase& h) override;
    void Undo(CharacterContrBase& h) override;
};

class CheckResistanceStateBuffAction;
/// Holds its list until the host refuses a buff of one of the listed states.
struct CheckResistanceStateBuffData : BuffElementData<CheckResistanceStateBuffData, CheckResistanceStateBuffAction> {
    static constexpr const char* KindName = "CheckResistanceStateBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("State", self.State);
    }
    /// `CharacterState`s.
    std::vector<int> State;
};
class CheckResistanceStateBuffAction
    : public BuffElementActionBase<CheckResistanceStateBuffAction, CheckResistanceStateBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
    void OnResistanceState(CharacterState state);

    engine::Ref<CharacterContrBase> characterContr;
    std::vector<CharacterState> states;

private:
    void Unsubscribe();
    engine::HandlerKey subscription;
};

class ResistanceMassiveHurtBuffAction;
/// An enemy or soldier host takes at most `Ratio` of its maximum HP per hit.
struct ResistanceMassiveHurtBuffData
    : BuffElementData<ResistanceMassiveHurtBuffData, ResistanceMassiveHurtBuffAction> {
    static constexpr const char* KindName = "ResistanceMassiveHurtBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("Ratio", self.Ratio);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float Ratio = 0;
};
class ResistanceMassiveHurtBuffAction
    : public BuffDefenseAction<ResistanceMassiveHurtBuffAction, ResistanceMassiveHurtBuffData> {
public:
    std::int64_t Defense(std::int64_t damage, CharacterContrBase* attacker, int id) override;

protected:
    bool Accepts(CharacterContrBase& h) const override;
};

class ResistanceNormalHurtBuffAction;
/// An enemy or soldier host takes `Ratio` less of the roles' normal attacks.
struct ResistanceNormalHurtBuffData : BuffElementData<ResistanceNormalHurtBuffData, ResistanceNormalHurtBuffAction> {
    static constexpr const char* KindName = "ResistanceNormalHurtBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("Ratio", self.Ratio);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float Ratio = 0;
};
class ResistanceNormalHurtBuffAction
    : public BuffDefenseAction<ResistanceNormalHurtBuffAction, ResistanceNormalHurtBuffData> {
public:
    std::int64_t Defense(std::int64_t damage, CharacterContrBase* attacker, int id) override;

protected:
    bool Accepts(CharacterContrBase& h) const override;
};
