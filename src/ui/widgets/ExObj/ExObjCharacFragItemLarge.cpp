/*
 * Binds the fragment item's nested backgrounds, icon and number, and fills them from plain
 * strings.
 */
#include "ui/widgets/ExObj/ExObjCharacFragItemLarge.h"

#include "ui/ColorText.h"
#include "ui/SpriteAtlasHelper.h"

void ExObjCharacFragItemLarge::FindMember() {
    image_FragBG1 = Child<engine::Image>("FragBG1");
    image_FragBG2 = Child<engine::Image>("FragBG1/FragBG2");
    image_FragIcon = Child<engine::Image>("FragBG1/FragBG2/Image_FragIcon");
    text_Num = Child<engine::Text>("FragBG1/Num");
}

void ExObjCharacFragItemLarge::SetItem(const std::string& aIcon, const std::string& aColor, const std::string& aNum) {
    // The "#" is added here, so "FF8800" is parsed as "#FF8800"; a string that does not parse
    // skips the tint but not the icon and number.
    if (auto color = ColorText::ParseHtml("#" + aColor)) {
        if (image_FragBG1) image_FragBG1->SetColor(*color);
        if (image_FragBG2) image_FragBG2->SetColor(*color);
    }
    if (image_FragIcon) image_FragIcon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(aIcon));
    if (text_Num) text_Num->SetText(aNum);
}
