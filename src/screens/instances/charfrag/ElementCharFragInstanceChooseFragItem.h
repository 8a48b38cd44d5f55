#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

/// One fragment of the fragment choice; the pop-up fills it through `refreshItem`.
class ElementCharFragInstanceChooseFragItem : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CharFragInstance/Element_CharFragInstanceChooseFragItem";

    /// Set by the pop-up when its list makes the cell: fills the cell for a row.
    std::function<void(int, ElementCharFragInstanceChooseFragItem*)> refreshItem;

    /// The fragment drawn last, -1 before the first fill.
    int frag = -1;
    engine::Ref<engine::Image> bg;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::UiRect> select;
    engine::Ref<engine::Button> hitzone;

    ElementCharFragInstanceChooseFragItem() = default;
    explicit ElementCharFragInstanceChooseFragItem(engine::UiRect* trans) { SetLinkedTrans(trans); }
    /// A cell over a pooled instance of the template, or null.
    static std::unique_ptr<ElementCharFragInstanceChooseFragItem> CreateInstance() {
        return Spawn<ElementCharFragInstanceChooseFragItem>();
    }

    void FindMember() override;
    void UpdateInfo(MsgArgs* args) override {
        if (refreshItem) refreshItem(RowOf(args), this);
    }
};
