/*
 * A list cell that finds its own widgets but leaves their content to its owner. An update works
 * out the cell's row from the message and passes the row and the cell to the callback, which fills
 * the public widget fields.
 */
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"

/// One role of the run's line-up on the buff choice, for show only; the screen fills it
/// through `onRefresh`.
class ElementMinerChrListRole : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Miner/Element_MinerChrListRole";

    // Must be set before the first update that should fill the cell, since an update without it
    // does nothing.
    std::function<void(int, ElementMinerChrListRole&)> onRefresh;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> img_RankW;
    engine::Ref<engine::Image> img_RankL;
    engine::Ref<engine::Image> img_IconRole;
    engine::Ref<engine::Text> text_Type;
    engine::Ref<engine::Image> img_Type;

    ElementMinerChrListRole() = default;
    explicit ElementMinerChrListRole(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementMinerChrListRole> CreateInstance() { return Spawn<ElementMinerChrListRole>(); }

    void FindMember() override {
        engine::Transform* root = linkedTrans();
        // The button sits on the cell's root itself, not on a child, and stays null when no root
        // is linked.
        button = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
        img_RankW = Child<engine::Image>("Img_RankW");
        img_RankL = Child<engine::Image>("Img_RankW/Img_RankL");
        img_IconRole = Child<engine::Image>("Img_RankW/Img_RankL/Img_IconRole");
        text_Type = Child<engine::Text>("Img_RankW/Text_Type");
        img_Type = Child<engine::Image>("Img_RankW/Text_Type/Img_Type");
    }
    void UpdateInfo(MsgArgs* args) override {
        const int row = RowOf(args);
        // A negative row or an unset callback leaves the cell showing what it showed before.
        if (row >= 0 && onRefresh) onRefresh(row, *this);
    }
};
