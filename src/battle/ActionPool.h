#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

/// The spare actions of one kind, without bound; emptied when the engine resets.
template <class TAction>
struct ActionPool {
    /// A spare action (the oldest) or a new one.
    static std::shared_ptr<TAction> Take() {
        auto& spare = Spare();
        if (spare.empty()) return std::make_shared<TAction>();
        std::shared_ptr<TAction> action = spare.front();
        spare.erase(spare.begin());
        return action;
    }
    /// Adds the action unless it is there already.
    static void Give(const std::shared_ptr<TAction>& action) {
        auto& spare = Spare();
        if (std::find(spare.begin(), spare.end(), action) == spare.end()) spare.push_back(action);
    }
    static std::vector<std::shared_ptr<TAction>>& Spare() {
        static std::vector<std::shared_ptr<TAction>> spare;
        static const bool hooked = (engine::AddResetHook([] { spare.clear(); }), true);
        (void)hooked;
        return spare;
    }
};
