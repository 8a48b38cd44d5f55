#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

/// The hooks a character has put on other objects' callbacks (another character's death
/// or update hooks, a buff's), each with its removal, so that they all come off together
/// when the character stops, dies or is recycled: a pooled object that serves another
/// battle is never called through a hook of its last life. Main thread only.
class CharacterHookList {
public:
    /// Adds `handler` to `owner`'s delegate `member` and keeps its removal; a removal
    /// does nothing once `owner` is gone.
    template <class Host, class Owner, class D>
    void Add(Host* owner, D Owner::*member, const typename D::Handler& handler) {
        if (!owner) return;
        (owner->*member).Add(handler);
        removals_.push_back([ref = engine::Ref<Owner>(static_cast<Owner*>(owner)), member, key = handler.key] {
            if (ref) (ref.get()->*member).Remove(key);
        });
    }
    /// Any other hook, given by its removal.
    void Add(std::function<void()> removal) {
        if (removal) removals_.push_back(std::move(removal));
    }
    /// Takes every hook off, the last added first.
    void RemoveAll() {
        auto removals = std::exchange(removals_, {});
        for (auto it = removals.rbegin(); it != removals.rend(); ++it) (*it)();
    }
    std::size_t size() const { return removals_.size(); }

private:
    std::vector<std::function<void()>> removals_;
};
