#pragma once
#include <functional>
#include <memory>

#include "ui/cells/ElementItemCount.h"

/// The reward cell of vertical lists; a host fills it through `refreshItem` or `OnRefresh`
/// (both run when both are set, `refreshItem` first).
class ElementVertocalItem : public ElementItemCount {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/ComOpenAward/Element_VertocalItem";

    std::function<void(ElementVertocalItem*, int)> refreshItem;

    ElementVertocalItem() = default;
    explicit ElementVertocalItem(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementVertocalItem> CreateInstance() { return Spawn<ElementVertocalItem>(); }

    void UpdateInfo(MsgArgs* args) override {
        if (refreshItem) refreshItem(this, args ? args->Get<int>(1) : 0);
    }
};
