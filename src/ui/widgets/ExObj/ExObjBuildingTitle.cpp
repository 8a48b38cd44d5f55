/*
 * Binds both title variants, the progress bar and the markers in one pass, whichever title is to
 * be shown.
 */
#include "ui/widgets/ExObj/ExObjBuildingTitle.h"

void ExObjBuildingTitle::FindMember() {
    recTrans_NorTitle = Child<engine::UiRect>("_NorTitle");
    text_Name = Child<engine::Text>("_NorTitle/Text_Name");
    recTrans_MaxTitle = Child<engine::UiRect>("_MaxTitle");
    text_NameMax = Child<engine::Text>("_MaxTitle/Text_NameMax");
    text_MaxDesc = Child<engine::Text>("_MaxTitle/Text_MaxDesc");
    // The same node is bound twice, as a rect and as an image; it also carries the bar, the level
    // and the lock.
    recTrans_PrograssBG = Child<engine::UiRect>("_PrograssBG");
    image_PrograssBG = Child<engine::Image>("_PrograssBG");
    image_Progress = Child<engine::Image>("_PrograssBG/Image_Progress");
    text_Level = Child<engine::Text>("_PrograssBG/Text_Level");
    recTrans_Lock = Child<engine::UiRect>("_PrograssBG/_Lock");
    recTrans_red = Child<engine::UiRect>("_red");
}
