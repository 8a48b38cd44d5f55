#pragma once
#include <memory>

#include "battle/buffs/BuffActionContr.h"

/// A hold on one live buff that lets go by itself when the buff ends, so that a buff
/// the pool has handed out again is never taken for the one kept. Copies share the hold.
/// Main thread only.
class KeptBuff {
public:
    KeptBuff() = default;
    explicit KeptBuff(BuffActionContr* buff) {
        if (!buff || buff->IsDestroy()) return;
        state = std::make_shared<State>();
        state->buff = buff->weak_from_this();
        std::weak_ptr<State> weak = state;
        state->key = buff->DestroyCallBack.Add([weak](BuffActionContr*) {
            if (auto s = weak.lock()) s->buff.reset();
        });
    }
    /// The buff while it is still the live buff kept; null otherwise.
    BuffActionContr* Get() const {
        if (!state) return nullptr;
        auto buff = state->buff.lock();
        return buff && !buff->IsDestroy() ? buff.get() : nullptr;
    }
    /// Lets go, taking the end hook off a buff that still lives.
    void Release() {
        if (BuffActionContr* buff = Get()) buff->DestroyCallBack.Remove(state->key);
        state.reset();
    }

private:
    struct State {
        std::weak_ptr<BuffActionContr> buff;
        engine::HandlerKey key;
    };
    std::shared_ptr<State> state;
};
