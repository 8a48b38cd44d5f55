#pragma once
#include <memory>

#include "screens/instances/ElementCharFragInstanceOnlineRole.h"

/// A seat of the mining hub's line-up: the instance seat over the mining template.
class ElementMinerMainOnlineRole : public ElementCharFragInstanceOnlineRole {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Miner/Element_MinerMainOnlineRole";
    ElementMinerMainOnlineRole() = default;
    explicit ElementMinerMainOnlineRole(engine::UiRect* trans) : ElementCharFragInstanceOnlineRole(trans) {}
    static std::unique_ptr<ElementMinerMainOnlineRole> CreateInstance() { return Spawn<ElementMinerMainOnlineRole>(); }
};
