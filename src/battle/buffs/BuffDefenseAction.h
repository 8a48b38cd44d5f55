#pragma once
#include <cstdint>
#include <utility>

#include "battle/buffs/BuffHostAction.h"

/// An element that puts a damage filter (`Defense`) on its host when it takes effect and
/// ends at once; recycling takes the filter off. `Accepts` picks the hosts it serves.
template <class TAction, class TData>
class BuffDefenseAction : public BuffHostAction<TAction, TData> {
public:
    /// The damage let through of a hit of `damage` (above 0) by `attacker` with skill `id`.
    virtual std::int64_t Defense(std::int64_t damage, CharacterContrBase* attacker, int id) = 0;

protected:
    virtual bool Accepts(CharacterContrBase& h) const {
        (void)h;
        return true;
    }
    void Apply(CharacterContrBase& h) override {
        if (!Accepts(h)) {
            this->host = nullptr;
            return;
        }
        // Recycling takes the filter off the host before the action serves another buff.
        filter = CharacterContrBase::DefenseFilters::Make(
            [this](std::int64_t damage, CharacterContrBase* attacker, int id) { return Defense(damage, attacker, id); });
        h.AddDefenseCallBack(filter);
    }
    void Undo(CharacterContrBase& h) override { h.RemoveDefenseCallBack(std::exchange(filter, nullptr)); }

    /// The buff's id, for the hits its filter deals.
    int BuffId() const { return this->mBuffActionContr ? this->mBuffActionContr->BuffID : 0; }

    CharacterContrBase::DefenseFilters::Callback filter;
};
