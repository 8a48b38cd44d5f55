#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"

/// One mining buff of the hub's buff list: row `index` of the buff table, its icon
/// untinted and its description.
class ElementMinerBuff : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Miner/Element_MinerBuff";
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Image> icon;

    ElementMinerBuff() = default;
    explicit ElementMinerBuff(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementMinerBuff> CreateInstance() { return Spawn<ElementMinerBuff>(); }

    void FindMember() override {
        text_Des = Child<engine::Text>("Text_Des");
        icon = Child<engine::Image>("_Icon");
    }
    void UpdateInfo(MsgArgs* args) override;
};
