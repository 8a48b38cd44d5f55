/*
 * Ties class names to types so that screens and components can be looked up by name, and gives
 * IconSprites a function that fills an image with the sprite for the player's current language.
 */
#include "guide/GuideScreenSlots.h"

#include "data/items/IconSprites.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "framework/Formula.h"
#include "guide/EventPenetrate.h"
#include "guide/TutorialMaskButton.h"
#include "guide/TutorialMaskFliper.h"
#include "guide/UIDialogue.h"
#include "guide/fortune/UISuanming.h"
#include "guide/UIGuide.h"
#include "guide/UISceneGuideHit.h"
#include "guide/UITutorialOpen.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIClassRegistry.h"

void GuideScreenSlots::Regist() {
    UIClassRegistry::Add<UITutorialOpen>("", "UITutorialOpen");
    UIClassRegistry::Add<UIGuide>("", "UIGuide");
    UIClassRegistry::Add<UIDialogue>("", "UIDialogue");
    UIClassRegistry::Add<UISuanming>("", "UISuanming");
    engine::ComponentRegistry::Register<EventPenetrate>("EventPenetrate");
    engine::ComponentRegistry::Register<TutorialMaskButton>("TutorialMaskButton");
    engine::ComponentRegistry::Register<TutorialMaskFliper>("TutorialMaskFliper");
    UIClassRegistry::Add<UISceneGuideHit>("", "UISceneGuideHit");
    // `Formula.SetSpriteByLang`: the picture of the player's language at its own size.
    IconSprites::SetLangSource([](engine::Image* image, const std::string& name) {
        if (!image) return;
        // The language is read on each call, so a later language change picks another atlas name;
        // a CurLang of "xx" would give LanguageImgs_xx.
        image->SetSprite(SpriteAtlasHelper::Instance().GetSprite(name, "LanguageImgs_" + Formula::CurLang()));
        // Runs after SetSprite because the native size comes from the sprite.
        image->SetNativeSize();
    });
}
