#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"

/// One owned role of the tactics arrangement list, in its quality frame with portrait and
/// power; a tap seats it on the battle site chosen in the role data.
class ElementRoleArrange : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/Element_RoleArrange";
    static constexpr int PowerText = 500221;

    int roleID = 0;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Image> image_Quality3;
    engine::Ref<engine::Image> image_Quality;
    engine::Ref<engine::Image> image_Quality2;
    engine::Ref<engine::Image> image_Profile;
    engine::Ref<engine::Text> text_Force;

    ElementRoleArrange() = default;
    ~ElementRoleArrange() override;

    void FindMember() override;
    /// Draws the owned role at the row of argument 1.
    void UpdateInfo(MsgArgs* args) override;
    /// Draws the row drawn last again.
    void SetElement() override;
    void OnClickBattle();

private:
    int row_ = -1;
    void Draw();
};
