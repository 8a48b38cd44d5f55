/*
 * Declares the references to both title variants, the level progress and the markers; the host
 * fills them and chooses what to show.
 */
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of a community building's title: the normal one, or the one at maximum level.
class ExObjBuildingTitle : public ExObj<ExObjBuildingTitle> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/ExObj_BuildingTitle";

    // The normal and the maximum title are separate subtrees with their own name texts, so a name
    // set in one does not appear in the other.
    engine::Ref<engine::UiRect> recTrans_NorTitle;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_MaxTitle;
    engine::Ref<engine::Text> text_NameMax;
    engine::Ref<engine::Text> text_MaxDesc;
    engine::Ref<engine::UiRect> recTrans_PrograssBG;
    engine::Ref<engine::Image> image_PrograssBG;
    engine::Ref<engine::Image> image_Progress;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::UiRect> recTrans_Lock;
    engine::Ref<engine::UiRect> recTrans_red;

    explicit ExObjBuildingTitle(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
