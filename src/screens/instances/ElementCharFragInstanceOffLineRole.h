#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"

/// One row of an instance line-up's spare-role list; the hub fills it through
/// `refreshItem`.
class ElementCharFragInstanceOffLineRole : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CharFragInstance/Element_CharFragInstanceOffLineRole";

    /// Set by the hub when its list makes the cell: fills the cell for a row.
    std::function<void(int, ElementCharFragInstanceOffLineRole*)> refreshItem;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> img_RankW;
    engine::Ref<engine::Text> text_Power;
    engine::Ref<engine::UiRect> select;
    engine::Ref<engine::Image> img_RankL;
    engine::Ref<engine::Image> img_IconRole;
    engine::Ref<engine::Text> text_Type;
    engine::Ref<engine::Image> img_Type;
    engine::Ref<engine::Image> img_IconOnline;

    ElementCharFragInstanceOffLineRole() = default;
    explicit ElementCharFragInstanceOffLineRole(engine::UiRect* trans) { SetLinkedTrans(trans); }
    /// A cell over a pooled instance of the template, or null.
    static std::unique_ptr<ElementCharFragInstanceOffLineRole> CreateInstance() {
        return Spawn<ElementCharFragInstanceOffLineRole>();
    }

    void FindMember() override;
    void UpdateInfo(MsgArgs* args) override {
        if (refreshItem) refreshItem(RowOf(args), this);
    }
};
