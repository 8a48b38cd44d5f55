#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"

class UIBuild_Trap;
struct TrapConfig;

/// One trap of the placement list: owned or locked, placed or free; a press on an owned,
/// free trap whose point is unlocked places it there. Row i is the i-th `TrapConfig` row.
class ElementTrapArrange : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Trap/Element_TrapArrange";
    static constexpr const char* SelectPicture = "YSZ";
    static constexpr const char* GradePrefix = "LoadImage/Hero_icon_Leve_Star";

    int m_Index = -1;
    int trapID = 0;
    const TrapConfig* config = nullptr;
    /// Set by the screen before binding; it outlives its cells.
    UIBuild_Trap* mainUI = nullptr;

    engine::Ref<engine::Image> image_Bg;
    engine::Ref<engine::Button> button_Bg;
    engine::Ref<engine::Image> image_Quality;
    engine::Ref<engine::Image> image_Grade;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Image> image_Profile;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Image> image_Select;
    engine::Ref<engine::UiRect> recTrans_Lock;
    engine::Ref<engine::Text> text_Force;

    ElementTrapArrange() = default;
    explicit ElementTrapArrange(engine::UiRect* trans) { SetLinkedTrans(trans); }
    ~ElementTrapArrange() override;
    static std::unique_ptr<ElementTrapArrange> CreateInstance() { return Spawn<ElementTrapArrange>(); }

    void FindMember() override;
    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    void OnClickSelect();
};
