#pragma once
#include <utility>

#include "battle/characters/CharacterContrBase.h"
#include "battle/buffs/BuffElementActionBase.h"
#include "battle/buffs/BuffElementValues.h"
#include "engine/core/Ref.h"

/// An element that changes its host when it takes effect and ends at once; when it took
/// a host that still lives, recycling undoes the change. Without a host it does nothing
/// and still ends.
template <class TAction, class TData>
class BuffHostAction : public BuffElementActionBase<TAction, TData> {
public:
    void RealizationElement() override {
        host = BuffElementValues::Host(this->HangContr());
        if (CharacterContrBase* h = host.get()) Apply(*h);
        this->RealizationElementEnd();
    }
    void OnRecovery() override {
        // Taken first: an undo may end other buffs of the host, and so reach this again.
        const engine::Ref<CharacterContrBase> taken = std::exchange(host, {});
        if (CharacterContrBase* h = taken.get()) Undo(*h);
    }

protected:
    virtual void Apply(CharacterContrBase& h) = 0;
    virtual void Undo(CharacterContrBase& h) { (void)h; }

    engine::Ref<CharacterContrBase> host;
};
