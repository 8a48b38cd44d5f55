#pragma once
#include <memory>

#include "screens/instances/ElementCharFragInstanceOffLineRole.h"

/// A row of the mining hub's spare-role list: the instance row over the mining template.
class ElementMinerMainOffLineRole : public ElementCharFragInstanceOffLineRole {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Miner/Element_MinerMainOffLineRole";
    ElementMinerMainOffLineRole() = default;
    explicit ElementMinerMainOffLineRole(engine::UiRect* trans) : ElementCharFragInstanceOffLineRole(trans) {}
    static std::unique_ptr<ElementMinerMainOffLineRole> CreateInstance() { return Spawn<ElementMinerMainOffLineRole>(); }
};
