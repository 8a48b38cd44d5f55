/*
 * Binds the widgets of one role cell and draws nothing by itself. `FindMember` looks up the parts
 * by their paths in the template, and the public fields are then there for the owning screen to
 * fill. A node renamed or moved in the template has to be changed here as well.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/instances/InstanceListCell.h"

/// One owned role in the debuff line-up's role list; the screen fills it.
class ElementDebuffInstanceRole : public InstanceListCell<ElementDebuffInstanceRole> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DebuffInstance/Element_DebuffInstanceRole";
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image_QualityKuang;
    engine::Ref<engine::Image> image_QualityW;
    engine::Ref<engine::Image> image_QualityL;
    engine::Ref<engine::Image> image_Profile;
    engine::Ref<engine::Image> image_Type;
    engine::Ref<engine::Text> text_Force;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Image> image_Online;
    engine::Ref<engine::UiRect> image_Select;

    ElementDebuffInstanceRole() = default;
    explicit ElementDebuffInstanceRole(engine::UiRect* trans) { SetLinkedTrans(trans); }
    void FindMember() override {
        engine::Transform* root = linkedTrans();
        // The button sits on the cell's own root object, not on a child below it, so it is fetched
        // from there; without a linked root it stays null.
        button = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
        image_QualityKuang = Child<engine::Image>("Show/Image_QualityKuang");
        image_QualityW = Child<engine::Image>("Show/Image_QualityW");
        image_QualityL = Child<engine::Image>("Show/Image_QualityL");
        image_Profile = Child<engine::Image>("Show/Image_Mask/Image_Profile");
        image_Type = Child<engine::Image>("Show/Image_Type");
        text_Force = Child<engine::Text>("Show/Text_Force");
        text_Level = Child<engine::Text>("Show/Text_Level");
        image_Online = Child<engine::Image>("Show/Image_Online");
        image_Select = Child<engine::UiRect>("Show/Image_Select");
    }
};
