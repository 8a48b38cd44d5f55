#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"

/// One instance mode's row of the instance-entry screen, filled by the screen.
class ElementInstance : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/Element_Instance";

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Image> image_self;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_Locked;
    engine::Ref<engine::Text> text_Unlock;
    engine::Ref<engine::UiRect> recTrans_red;
    engine::Ref<engine::Button> button_Info;
    /// The screen's fill of the row the list names.
    std::function<void(int, ElementInstance&)> onRefresh;

    ElementInstance() = default;
    explicit ElementInstance(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementInstance> CreateInstance() { return Spawn<ElementInstance>(); }

    void FindMember() override;
    void UpdateInfo(MsgArgs* args) override;
};
