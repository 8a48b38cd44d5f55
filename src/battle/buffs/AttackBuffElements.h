/*
 * Pairs each buff element's data with the action that applies it to the host and undoes it at
 * recovery. The data types supply names, fields and level scaling; the actions remember the host
 * and the applied value between RealizationElement and OnRecovery. The two critical elements share
 * one action template, which picks its host operations and flat field from the data type at
 * compile time.
 */
#pragma once
#include <cstdint>

#include "battle/characters/CharacterContrBase.h"
#include "battle/buffs/BuffElementActionBase.h"
#include "battle/buffs/RateBuffData.h"
#include "battle/buffs/BuffHostLookup.h"

// Buff elements that change a host's attack and critical values while the buff lasts.

class AttackPercBuffAction;
/// A fractional attack bonus; honours the equipment reduction.
class AttackPercBuffData : public RateBuffData<AttackPercBuffData, AttackPercBuffAction> {
public:
    static constexpr const char* KindName = "AttackPercBuffData";
    static constexpr const char* RateName = "Prec";
    static constexpr RateText Text = RateText::SignedPct;
    // Deduced parameter and return types let one accessor hand out a writable rate or a read-only
    // one, depending on the constness of the object.
    static auto& Rate(auto& d) { return d.Prec; }
    float Prec = 0;
};
class AttackPercBuffAction : public BuffElementActionBase<AttackPercBuffAction, AttackPercBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
    /// The rate applied.
    float _value = 0;

private:
    // Looked up at realisation and kept, so recovery addresses the character that received the
    // bonus; it is cleared afterwards.
    engine::Ref<CharacterContrBase> host;
};

class SetAttackOfBuffFromPreBuffAction;
/// Brings the host's attack to `Pre` of the source's, never across 0.
class SetAttackOfBuffFromPreBuffData : public RateBuffData<SetAttackOfBuffFromPreBuffData, SetAttackOfBuffFromPreBuffAction> {
public:
    static constexpr const char* KindName = "SetAttackOfBuffFromPreBuffData";
    static constexpr const char* RateName = "Pre";
    static constexpr RateText Text = RateText::Pct;
    static auto& Rate(auto& d) { return d.Pre; }
    // A factor on the source's attack: 0.5 aims at half of it.
    float Pre = 0;
};
class SetAttackOfBuffFromPreBuffAction
    : public BuffElementActionBase<SetAttackOfBuffFromPreBuffAction, SetAttackOfBuffFromPreBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
    /// The flat attack added.
    std::int64_t AddAttack = 0;
    // The host that receives the attack and the source it is measured against, both set at
    // realisation and released at recovery.
    engine::Ref<CharacterContrBase> hangChara, fromChara;

private:
    // Set once both characters were found and the attack is about to be added; recovery takes
    // nothing back without it.
    bool tookBoth = false;
};

/// What the two critical elements share: a flat or fractional bonus through the pair of
/// host operations `TData` names; honours the equipment reduction.
template <class TAction, class TData>
class CriticalBuffAction : public BuffElementActionBase<TAction, TData> {
public:
    void RealizationElement() override {
        characterContr = BuffHostLookup::Character(this->HangContr());
        if (CharacterContrBase* host = characterContr.get()) {
            const TData& d = *this->data;
            // Example: with IsPrec false, a flat value of 40 and equipValue 0.25, the host gets
            // 30. The product is stored because recovery needs the same number after equipValue
            // has been cleared.
            setValue = (d.IsPrec ? d.Prec : TData::Flat(d)) * (1 - d.equipValue);
            Apply(*host, setValue);
        }
        this->RealizationElementEnd();
    }
    // Applies the negated value through the same operation. If no host was found at realisation,
    // the reference is null and only the reduction is reset.
    void OnRecovery() override {
        this->data->equipValue = 0;
        if (CharacterContrBase* host = characterContr.get()) Apply(*host, -setValue);
        characterContr = nullptr;
    }
    engine::Ref<CharacterContrBase> characterContr;
    /// The value applied.
    float setValue = 0;

private:
    // Chooses the operation from IsPrec at the time of the call, so IsPrec must not change between
    // realisation and recovery, or the undo would reach the other value.
    void Apply(CharacterContrBase& host, float value) const {
        if (this->data->IsPrec)
            (host.*TData::RateOp)(value);
        else
            (host.*TData::FlatOp)(value);
    }
};


class ChangeCriticalBuffAction;
/// A critical damage bonus: `Prec` as a rate with `IsPrec`, else `Critical` flat.
class ChangeCriticalBuffData : public BuffElementData<ChangeCriticalBuffData, ChangeCriticalBuffAction> {
public:
    static constexpr const char* KindName = "ChangeCriticalBuffData";
    // Pointers to the host's member functions, fixed per data type; the shared action calls one of
    // them with a positive value to apply and a negative one to undo.
    static constexpr auto RateOp = &CharacterContrBase::AddCriticaHitRota;
    static constexpr auto FlatOp = &CharacterContrBase::AddCriticaHit;
    // The writable overload lets levelling store its result; the const one serves reads from the
    // base element and from the action.
    static float& Flat(ChangeCriticalBuffData& d) { return d.Critical; }
    static float Flat(const ChangeCriticalBuffData& d) { return d.Critical; }
    // Self may be const or not, so a single field list can serve visitors that only read the
    // fields and visitors that fill them.
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("IsPrec", self.IsPrec);
        io("Prec", self.Prec);
        io("Critical", self.Critical);
    }
    // Expects database to be of this same kind: it is cast without a check.
    void SetDataLevel(const BuffElementDataBase& database) override;
    bool IsPrec = false;
    // Used only when IsPrec is set; otherwise Critical counts, and levelling likewise touches only
    // the one in use.
    float Prec = 0;
    float Critical = 0;
};
class ChangeCriticalBuffAction : public CriticalBuffAction<ChangeCriticalBuffAction, ChangeCriticalBuffData> {};

class ChangeCriticalProbBuffAction;
/// A critical chance bonus: `Prec` as a rate with `IsPrec`, else `CriticalPro` flat.
class ChangeCriticalProbBuffData : public BuffElementData<ChangeCriticalProbBuffData, ChangeCriticalProbBuffAction> {
public:
    static constexpr const char* KindName = "ChangeCriticalProbBuffData";
    // The chance counterparts of the damage operations; this pair and the Flat accessor are what
    // set this element apart in the shared action.
    static constexpr auto RateOp = &CharacterContrBase::AddCriticaHitProbabilityRota;
    static constexpr auto FlatOp = &CharacterContrBase::AddCriticaHitProbability;
    static float& Flat(ChangeCriticalProbBuffData& d) { return d.CriticalPro; }
    static float Flat(const ChangeCriticalProbBuffData& d) { return d.CriticalPro; }
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("IsPrec", self.IsPrec);
        io("Prec", self.Prec);
        io("CriticalPro", self.CriticalPro);
    }
    // As with the damage element, database must be of this kind, because the cast is unchecked.
    void SetDataLevel(const BuffElementDataBase& database) override;
    bool IsPrec = false;
    float Prec = 0;
    float CriticalPro = 0;
};
class ChangeCriticalProbBuffAction : public CriticalBuffAction<ChangeCriticalProbBuffAction, ChangeCriticalProbBuffData> {};
