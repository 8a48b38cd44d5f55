/*
 * Resolves the card's parts by slash-separated paths from the root, where everything but the
 * button lies under _CardBG. Each path spells out its parents, so renaming or moving a prefab node
 * means changing every path that runs through it.
 */
#include "ui/widgets/ExObj/ExObjMoppingUPRewardItem.h"

void ExObjMoppingUPRewardItem::FindMember() {
    button_self = Self<engine::Button>();
    recTrans_CardBG = Child<engine::UiRect>("_CardBG");
    recTrans_ItemBG = Child<engine::UiRect>("_CardBG/_ItemBG");
    recTrans_Image_BgFrag = Child<engine::UiRect>("_CardBG/_ItemBG/_Image_BgFrag");
    recTrans_Image_BgOther = Child<engine::UiRect>("_CardBG/_ItemBG/_Image_BgOther");
    text_ItemNAME = Child<engine::Text>("_CardBG/_ItemBG/ItemNAME");
    image_ItemICON = Child<engine::Image>("_CardBG/_ItemBG/ItemICON");
    // The fragment item is a widget with parts of its own, so this node goes through Nested
    // instead of a component lookup.
    exObj_ItemFrag = Nested<ExObjCharacFragItemLarge>("_CardBG/_ItemBG/ItemFrag");
    text_ItemNUM = Child<engine::Text>("_CardBG/_ItemBG/ItemNUM");
    recTrans_New = Child<engine::UiRect>("_CardBG/_ItemBG/_New");
    recTrans_Tag = Child<engine::UiRect>("_CardBG/_ItemBG/_Tag");
    recTrans_Normal = Child<engine::UiRect>("_CardBG/_Normal");
    recTrans_Image_BgGrid = Child<engine::UiRect>("_CardBG/_Normal/_Image_BgGrid");
    text_LC_500168 = Child<engine::Text>("_CardBG/_Normal/LC_500168");
    recTrans_Open = Child<engine::UiRect>("_CardBG/_Open");
}
