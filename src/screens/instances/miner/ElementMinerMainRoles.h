#pragma once
#include <memory>

#include "screens/instances/ElementCharFragInstanceOffLineRole.h"
#include "screens/instances/ElementCharFragInstanceOnlineRole.h"

/// A seat of the mining hub's line-up: the instance seat over the mining template.
class ElementMinerMainOnlineRole : public ElementCharFragInstanceOnlineRole {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Miner/Element_MinerMainOnlineRole";
    ElementMinerMainOnlineRole() = default;
    explicit ElementMinerMainOnlineRole(engine::UiRect* trans) : ElementCharFragInstanceOnlineRole(trans) {}
    static std::unique_ptr<ElementMinerMainOnlineRole> CreateInstance() { return Spawn<ElementMinerMainOnlineRole>(); }
};

/// A row of the mining hub's spare-role list: the instance row over the mining template.
class ElementMinerMainOffLineRole : public ElementCharFragInstanceOffLineRole {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Miner/Element_MinerMainOffLineRole";
    ElementMinerMainOffLineRole() = default;
    explicit ElementMinerMainOffLineRole(engine::UiRect* trans) : ElementCharFragInstanceOffLineRole(trans) {}
    static std::unique_ptr<ElementMinerMainOffLineRole> CreateInstance() { return Spawn<ElementMinerMainOffLineRole>(); }
};
