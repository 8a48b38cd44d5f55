#pragma once
#include <algorithm>
#include <cstdint>

#include "battle/characters/CharacterContrBase.h"
#include "battle/buffs/BuffElementActionBase.h"
#include "battle/buffs/BuffFilterHook.h"
#include "battle/buffs/BuffHostLookup.h"

// Buff elements that absorb part of every hit their host takes, as damage filters. A
// shield with a cap ends its step once the cap is used up; -1 means no cap and ends at
// once; any other cap below 1 absorbs without limit and never ends its step.

/// The filter every shield shares: the amount each kind absorbs of a hit comes from
/// `TAction::Absorb`, never more than the hit.
template <class TAction, class TData>
class ShieldBuffAction : public BuffElementActionBase<TAction, TData> {
public:
    void RealizationElement() override {
        contrBase = BuffHostLookup::Character(this->HangContr());
        CharacterContrBase* host = contrBase.get();
        if (!host) {
            this->RealizationElementEnd();
            return;
        }
        curDefensive = 0;
        if (!filter) filter = BuffFilterHook<TAction>(static_cast<TAction*>(this), &TAction::Defensive);
        host->AddDefenseCallBack(filter);
        if (this->data->MaxDefensive == -1) this->RealizationElementEnd();
    }
    void OnRecovery() override {
        Unregister();
        contrBase = nullptr;
    }
    std::int64_t Defensive(std::int64_t damage, CharacterContrBase*, int) {
        if (!this->data) return damage;
        const std::int64_t cap = this->data->MaxDefensive;
        std::int64_t a = static_cast<TAction*>(this)->Absorb(damage);
        if (cap >= 1 && curDefensive + a > cap) a = cap - curDefensive;
        curDefensive += a;
        if (cap >= 1 && curDefensive >= cap) {
            Unregister();
            this->RealizationElementEnd();
        }
        return damage - a;
    }

    /// Absorbed so far.
    std::int64_t curDefensive = 0;
    engine::Ref<CharacterContrBase> contrBase;

private:
    void Unregister() {
        if (CharacterContrBase* host = contrBase.get(); host && filter) host->RemoveDefenseCallBack(filter);
    }
    CharacterContrBase::DefenseFilters::Callback filter;
};

/// The fields of the shields that absorb a share of each hit; each kind levels the share
/// its own way.
template <class TData, class TAction>
class ShieldShareBuffData : public BuffElementData<TData, TAction> {
public:
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("OneDefensivePre", self.OneDefensivePre);
        io("MaxDefensive", self.MaxDefensive);
    }
    float OneDefensivePre = 0;
    int MaxDefensive = 0;
};
template <class TAction, class TData>
class ShieldShareBuffAction : public ShieldBuffAction<TAction, TData> {
public:
    std::int64_t Absorb(std::int64_t damage) const {
        // A levelled share above 1 would let through less than nothing: a shield takes at
        // most the hit.
        return std::min(damage,
                        CharacterContrBase::Round(this->data->OneDefensivePre * static_cast<float>(damage)));
    }
};

class AddShieldBuffAction;
/// Absorbs `OneDefensivePre` of every hit, up to `MaxDefensive` in all.
class AddShieldBuffData : public ShieldShareBuffData<AddShieldBuffData, AddShieldBuffAction> {
public:
    static constexpr const char* KindName = "AddShieldBuffData";
    void SetDataLevel(const BuffElementDataBase& database) override;
};
class AddShieldBuffAction : public ShieldShareBuffAction<AddShieldBuffAction, AddShieldBuffData> {};

class AddShieldByLevelPowerBuffAction;
/// As the percentage shield, its share growing as 1 - (1 - base)^(L + 1).
class AddShieldByLevelPowerBuffData
    : public ShieldShareBuffData<AddShieldByLevelPowerBuffData, AddShieldByLevelPowerBuffAction> {
public:
    static constexpr const char* KindName = "AddShieldByLevelPowerBuffData";
    void SetDataLevel(const BuffElementDataBase& database) override;
};
class AddShieldByLevelPowerBuffAction
    : public ShieldShareBuffAction<AddShieldByLevelPowerBuffAction, AddShieldByLevelPowerBuffData> {};

class AddShieldValueBuffAction;
/// Absorbs `OneDefensive` of every hit, up to `MaxDefensive` in all.
class AddShieldValueBuffData : public BuffElementData<AddShieldValueBuffData, AddShieldValueBuffAction> {
public:
    static constexpr const char* KindName = "AddShieldValueBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("OneDefensive", self.OneDefensive);
        io("MaxDefensive", self.MaxDefensive);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    std::int64_t OneDefensive = 0;
    std::int64_t MaxDefensive = 0;
};
class AddShieldValueBuffAction : public ShieldBuffAction<AddShieldValueBuffAction, AddShieldValueBuffData> {
public:
    std::int64_t Absorb(std::int64_t damage) const;
};
