#pragma once
#include <cstdint>
#include <vector>

#include "battle/buffs/BuffDefenseAction.h"
#include "engine/core/Delegate.h"

// Buff elements that make the host refuse buffs of some states, wait for such a refusal,
// or cap and reduce the hits an enemy or soldier takes.

/// The data of the kinds that name a list of states.
template <class TData, class TAction>
struct StateListBuffData : BuffElementData<TData, TAction> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("State", self.State);
    }
    /// `CharacterState`s.
    std::vector<int> State;
};

/// The data of the kinds that cut the hits of an enemy or soldier host by one `Ratio`,
/// the same at every level and shown as its magnitude in percent.
template <class TData, class TAction>
struct HurtRatioBuffData : BuffElementData<TData, TAction> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("Ratio", self.Ratio);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float Ratio = 0;
};

/// The action of those kinds: a filter on enemy and soldier hosts only.
template <class TAction, class TData>
class HurtRatioBuffAction : public BuffDefenseAction<TAction, TData> {
protected:
    bool Accepts(CharacterContrBase& h) const override;
};

class ResistanceStateBuffAction;
/// The host refuses buffs of the listed states while the buff runs.
struct ResistanceStateBuffData : StateListBuffData<ResistanceStateBuffData, ResistanceStateBuffAction> {
    static constexpr const char* KindName = "ResistanceStateBuffData";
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
struct CheckResistanceStateBuffData : StateListBuffData<CheckResistanceStateBuffData, CheckResistanceStateBuffAction> {
    static constexpr const char* KindName = "CheckResistanceStateBuffData";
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
    : HurtRatioBuffData<ResistanceMassiveHurtBuffData, ResistanceMassiveHurtBuffAction> {
    static constexpr const char* KindName = "ResistanceMassiveHurtBuffData";
};
class ResistanceMassiveHurtBuffAction
    : public HurtRatioBuffAction<ResistanceMassiveHurtBuffAction, ResistanceMassiveHurtBuffData> {
public:
    std::int64_t Defense(std::int64_t damage, CharacterContrBase* attacker, int id) override;
};

class ResistanceNormalHurtBuffAction;
/// An enemy or soldier host takes `Ratio` less of the roles' normal attacks.
struct ResistanceNormalHurtBuffData : HurtRatioBuffData<ResistanceNormalHurtBuffData, ResistanceNormalHurtBuffAction> {
    static constexpr const char* KindName = "ResistanceNormalHurtBuffData";
};
class ResistanceNormalHurtBuffAction
    : public HurtRatioBuffAction<ResistanceNormalHurtBuffAction, ResistanceNormalHurtBuffData> {
public:
    std::int64_t Defense(std::int64_t damage, CharacterContrBase* attacker, int id) override;
};
