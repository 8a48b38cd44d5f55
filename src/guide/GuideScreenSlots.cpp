#include "guide/GuideScreenSlots.h"

#include "data/IconSprites.h"
#include "engine/ui/Image.h"
#include "framework/Formula.h"
#include "guide/UIGuide.h"
#include "guide/UISceneGuideHit.h"
#include "guide/UITutorialOpen.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/UIClassRegistry.h"

void GuideScreenSlots::Regist() {
    UIClassRegistry::Add<UITutorialOpen>("", "UITutorialOpen");
    UIClassRegistry::Add<UIGuide>("", "UIGuide");
    UIClassRegistry::Add<UISceneGuideHit>("", "UISceneGuideHit");
    // `Formula.SetSpriteByLang`: the picture of the player's language at its own size.
    IconSprites::SetLangSource([](engine::Image* image, const std::string& name) {
        if (!image) return;
        image->SetSprite(SpriteAtlasHelper::Instance().GetSprite(name, "LanguageImgs_" + Formula::CurLang()));
        image->SetNativeSize();
    });
}
