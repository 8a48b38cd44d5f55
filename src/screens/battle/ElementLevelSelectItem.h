#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "screens/battle/LevelSelectOwner.h"
#include "ui/cells/ElementCell.h"

/// One stage of the level-select list: a toggle with the stage's number in its chapter,
/// a boss mark and a cleared mark; the selected stage's cell is the larger one. Turning
/// it on selects its stage on the screen.
class ElementLevelSelectItem : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/Element_LevelSelectItem";
    static constexpr float SelectedSize = 69;
    static constexpr float NormalSize = 46;

    /// The screen whose list holds the cell; it outlives its cells. Set before binding;
    /// without one the cell shows its stage unselected and a press selects nothing.
    LevelSelectOwner* levelChildui = nullptr;
    /// The screen's group, joined when the cell is bound. Set before binding.
    engine::Ref<engine::ToggleGroup> toggleGroup;
    /// Run with the row when the cell turns on; optional, and no screen of the game sets one.
    std::function<void(int)> sClick_Callback;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Toggle> toggle_self;
    engine::Ref<engine::UiRect> recTrans_Completed;
    engine::Ref<engine::UiRect> recTrans_Boss;
    engine::Ref<engine::Text> text_Level;

    ElementLevelSelectItem() = default;
    explicit ElementLevelSelectItem(engine::UiRect* trans) { SetLinkedTrans(trans); }
    /// The toggle may outlive the cell: it forgets the cell's listener.
    ~ElementLevelSelectItem() override;
    /// A cell over a pooled instance of the template, or null.
    static std::unique_ptr<ElementLevelSelectItem> CreateInstance() { return Spawn<ElementLevelSelectItem>(); }

    void FindMember() override;
    void OnInit() override;
    /// Paints the row `index` of the screen's chapter.
    void UpdateInfo(MsgArgs* args) override;
    void OnClickToSelectLevel(bool isOn);
    void RegistClickCallback(std::function<void(int)> callback) { sClick_Callback = std::move(callback); }

private:
    void SetSize(float side);
};
