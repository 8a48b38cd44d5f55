/*
 * Plays one skeleton animation and then passes control to the continuation it was given. The
 * return button, the animation's completion and an OnShow with nothing to play all end in Finish.
 * The HUD is closed on show and opened again by OnClose.
 */
#include "screens/shop/UIChoukaOpen.h"

#include <any>
#include <utility>

#include "screens/shop/ShopPopups.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

void UIChoukaOpen::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    skeleton = root ? root->gameObject()->GetComponentInChildren<engine::SkeletonPlayer>(true) : nullptr;
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UIChoukaOpen::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIChoukaOpen::Finish);
}

void UIChoukaOpen::OnShow(const ShowArgs& args) {
    const bool skip = ShopPopups::ArgAt<bool>(args, 0);
    const bool ten = ShopPopups::ArgAt<bool>(args, 1);
    next = ShopPopups::ArgAt<Continuation>(args, 2);
    finished = false;
    const int show = ++showCount;
    UIManager::Instance().Close(UIHud::Path, false, true);
    if (button_Return) button_Return->gameObject()->SetActive(skip);
    engine::TrackPlay* play = nullptr;
    if (skeleton) {
        // Re-initializing drops the skin: a skeleton without the asked one keeps its own.
        const std::string asked = ten ? "People" : "Single";
        const std::string skin = skeleton->HasSkin(asked) ? asked : skeleton->skin();
        skeleton->Initialize(true);
        if (!skin.empty()) skeleton->SetSkin(skin);
        play = skeleton->startingAnimation.empty() ? nullptr
                                                   : skeleton->SetAnimation(0, skeleton->startingAnimation, false);
    }
    // Without an animation to wait for, the draw goes on at once.
    if (!play) return Finish();
    // The lambda keeps the number of its own show: if show 1 is skipped and the screen opens
    // again, showCount is 2 and a late completion carrying 1 is ignored.
    play->complete.Add([this, show](engine::TrackPlay&) {
        if (show == showCount) Finish();
    });
}

void UIChoukaOpen::Finish() {
    if (finished) return;
    // Set before the close and the continuation, so a call that comes back in here returns at
    // once.
    finished = true;
    UIManager::Instance().Close(Path, false, false);
    // The member is emptied before the call, so a continuation that opens this screen again can
    // store its own next without losing it.
    if (Continuation run = std::exchange(next, nullptr)) run();
}

void UIChoukaOpen::OnClose() { UIHud::OpenScreen(UIHud::Path); }
