/*
 * Leads the player through a row of hint nodes, one at a time, while the game is paused. Showing
 * the screen pauses the game and puts `clickIndex` back to the first hint, and each press of the
 * button moves on by one. The press after the last hint resumes the game and closes the screen.
 */
#include "guide/UISceneGuideHit.h"

#include "battle/SGameManager.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UISceneGuideHit::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Global;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void UISceneGuideHit::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    button_Next = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Button_Next");
    text_LC_500019 = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "LC_500019");
    for (int i = 0; i < HitCount; ++i) {
        // Node names count from zero, as in "_Hit (0)". A missing node is stored as null, which
        // `ShowHit` skips, though it still takes up one press.
        engine::Transform* t = EngineHelper::FindTheChildNode(root, "_Hit (" + std::to_string(i) + ")");
        recTrans_HitArray[i] = t ? engine::UiRect::Ensure(t->gameObject()) : nullptr;
    }
}

void UISceneGuideHit::OnAwake() {
    SetIsAdaptAnchors(true);
    if (button_Next) button_Next->onClick().AddListener(this, &UISceneGuideHit::OnClickNext);
}

void UISceneGuideHit::ShowHit(int index, bool on) {
    if (auto* hit = recTrans_HitArray[index].get()) hit->gameObject()->SetActive(on);
}

void UISceneGuideHit::OnShow(const ShowArgs&) {
    SGameManager::Instance().PuseGame(true);
    clickIndex = 0;
    for (int i = 0; i < HitCount; ++i) ShowHit(i, i == 0);
}

void UISceneGuideHit::OnClickNext() {
    // After the last hint `clickIndex` equals `HitCount`, so a further press cannot close the
    // screen twice.
    if (clickIndex >= HitCount) return;
    ShowHit(clickIndex, false);
    ++clickIndex;
    if (clickIndex < HitCount) {
        ShowHit(clickIndex, true);
        return;
    }
    SGameManager::Instance().PuseGame(false);
    UIManager::Instance().Close(AssetsName(), false, true, false);
}

// Resumes here as well, so the game does not stay paused when the screen is closed by something
// other than the button.
void UISceneGuideHit::OnClose() { SGameManager::Instance().PuseGame(false); }
