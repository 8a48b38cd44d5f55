/*
 * Exposes the parts of one card to its host: the backgrounds, the item's name, icon and count, and
 * a nested fragment widget. Construction looks them all up in one pass, so the host can use them
 * as soon as the object exists.
 */
#pragma once
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"
#include "ui/widgets/ExObj/ExObjCharacFragItemLarge.h"

/// The widget of a flip card of the sweep result.
class ExObjMoppingUPRewardItem : public ExObj<ExObjMoppingUPRewardItem> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Mopping/ExObj_MoppingUPRewardItem";

    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::UiRect> recTrans_CardBG;
    engine::Ref<engine::UiRect> recTrans_ItemBG;
    engine::Ref<engine::UiRect> recTrans_Image_BgFrag;
    engine::Ref<engine::UiRect> recTrans_Image_BgOther;
    engine::Ref<engine::Text> text_ItemNAME;
    engine::Ref<engine::Image> image_ItemICON;
    // Owned by this card through unique_ptr, so the fragment widget dies with the card and the
    // card cannot be copied.
    std::unique_ptr<ExObjCharacFragItemLarge> exObj_ItemFrag;
    engine::Ref<engine::Text> text_ItemNUM;
    engine::Ref<engine::UiRect> recTrans_New;
    engine::Ref<engine::UiRect> recTrans_Tag;
    engine::Ref<engine::UiRect> recTrans_Normal;
    engine::Ref<engine::UiRect> recTrans_Image_BgGrid;
    // Carries the name of its node, LC_500168.
    engine::Ref<engine::Text> text_LC_500168;
    engine::Ref<engine::UiRect> recTrans_Open;

    explicit ExObjMoppingUPRewardItem(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
