/*
 * Binds the intro's nodes, fills its pictures for the current language on each show and plays the
 * "start" animation. Both buttons lead to OnClickExit, which closes the screens and then installs
 * the first battle, so there is one way out whichever button is pressed.
 */
#include "guide/UITutorialOpen.h"

#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "data/items/IconSprites.h"
#include "engine/ui/Image.h"
#include "framework/Log.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UITutorialOpen::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Fixed;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void UITutorialOpen::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    // A node missing from the template gives a null reference; the users below check for that
    // before touching it.
    auto rect = [root](const char* path) {
        engine::Transform* t = EngineHelper::FindTheChildNode(root, path);
        return t ? engine::UiRect::Ensure(t->gameObject()) : nullptr;
    };
    recTrans_1 = rect("Page1/_1");
    recTrans_2 = rect("Page1/_2");
    recTrans_3 = rect("Page1/_3");
    recTrans_4 = rect("Page1/_4");
    recTrans_5 = rect("Page2/_5");
    recTrans_6 = rect("Page2/_6");
    recTrans_7 = rect("Page2/_7");
    text_LC_500190 = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "Button_Skip/LC_500190");
    anims = AnimationManager::GetAllAnim(root->gameObject());
    button_Return = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(RootAniTrans(), "Button_Return");
    button_Skip = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(RootAniTrans(), "Button_Skip");
}

void UITutorialOpen::OnAwake() {
    for (engine::Button* b : {button_Return.get(), button_Skip.get()})
        if (b) b->onClick().AddListener([this] { OnClickExit(); });
}

void UITutorialOpen::OnShow(const ShowArgs&) {
    // Pictures 4 and 7 are left out because they carry no words and keep the template's sprite.
    // The choice is made per show, so a language changed between two shows takes effect.
    const std::pair<engine::UiRect*, const char*> pictures[] = {
        {recTrans_1.get(), "1"}, {recTrans_2.get(), "2"}, {recTrans_3.get(), "3"},
        {recTrans_5.get(), "5"}, {recTrans_6.get(), "6"}};
    for (const auto& [rect, sprite] : pictures)
        if (rect) IconSprites::SetByLang(rect->gameObject()->GetComponent<engine::Image>(), sprite);
    AnimationManager::Restart(anims, "start");
}

void UITutorialOpen::OnClickExit() {
    // The battle starts last: CloseAll has finished by then and cannot touch a screen that the
    // battle start opens. CloseAll with these flags still leaves some screens up, such as the
    // guide overlay.
    UIManager::Instance().Close(AssetsName(), false, true, false);
    UIManager::Instance().CloseAll(false, false, false);
    StartMainBattle(FirstStage);
}

void UITutorialOpen::StartMainBattle(int stageId) {
    SGameManager::Instance().Install(BattleLevelData::CreateMainBattleBattleLevelData(stageId), BattleTP::MainBattle);
}
