#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"

class UIBuild_Trap;

/// One trap point of the battle tab: locked, empty, or showing the trap placed on it.
/// Row i stands for the i-th unlocked point of the trap manager's point list.
class ElementTrapPoint : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Trap/Element_TrapPoint";

    /// The id of the point shown; -1 until the first fill and for a row past the list.
    int m_Index = -1;
    /// Set by the screen before binding; it outlives its cells.
    UIBuild_Trap* mainUI = nullptr;
    engine::Ref<engine::ToggleGroup> toggleGroup;

    engine::Ref<engine::Toggle> toggle_self;
    engine::Ref<engine::Image> image_Bg;
    engine::Ref<engine::Image> image_Trap;
    engine::Ref<engine::UiRect> recTrans_No;
    engine::Ref<engine::UiRect> recTrans_Lock;
    engine::Ref<engine::UiRect> recTrans_Select;

    ElementTrapPoint() = default;
    explicit ElementTrapPoint(engine::UiRect* trans) { SetLinkedTrans(trans); }
    ~ElementTrapPoint() override;
    static std::unique_ptr<ElementTrapPoint> CreateInstance() { return Spawn<ElementTrapPoint>(); }

    void FindMember() override;
    void UpdateInfo(MsgArgs* args) override;
};
