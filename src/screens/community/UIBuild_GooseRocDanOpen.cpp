/*
 * Plays the goose egg's opening animation, then closes itself and shows the reward pop-up. OnShow
 * chooses the path by its first argument: an extra egg goes through a "qingli" stage before
 * OpenDan, while any other egg starts at OpenDan. Both stages run through PlayThen, so a missing
 * skeleton or animation skips the stage instead of stopping the sequence short of the reward.
 */
#include "screens/community/UIBuild_GooseRocDanOpen.h"

#include "data/community/GooseRocManager.h"
#include "screens/community/GooseRocScreens.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/popups/UIHud.h"

using namespace NuvoFramework::UI::Base;

namespace {
void SetSkinIfAny(engine::SkeletonPlayer* skeleton, const std::string& skin) {
    if (skeleton && skeleton->HasSkin(skin)) skeleton->SetSkin(skin);
}
}  // namespace

int UIBuild_GooseRocDanOpen::RegistSystem(const std::string& className) {
    return GooseRocScreens::Regist(GooseRocScreens::DanOpen, className);
}

void UIBuild_GooseRocDanOpen::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingBlank);
    engine::Transform* root = RootAniTrans();
    recTrans_VfxOpen = ExComParts::ChildRect(root, "_VfxOpen");
    skeleton_Dan = root ? root->gameObject()->GetComponentInChildren<engine::SkeletonPlayer>(true) : nullptr;
}

void UIBuild_GooseRocDanOpen::OnShow(const ShowArgs& args) {
    ++showing;
    UIManager::Instance().Close(UIHud::Path);
    // Hidden first because OpenDan shows it, and the extra egg's first stage must run without it.
    ExComParts::Show(recTrans_VfxOpen, false);
    const bool* extra = ShowArg<bool>(args, 0);
    if (!extra || !*extra) {
        OpenDan();
        return;
    }
    SetSkinIfAny(skeleton_Dan.get(), "dan5");
    PlayThen("qingli", &UIBuild_GooseRocDanOpen::OpenDan);
}

// When nothing can play, `then` runs inside this call, so OnShow may already have closed the
// screen by the time it returns.
void UIBuild_GooseRocDanOpen::PlayThen(const std::string& name, void (UIBuild_GooseRocDanOpen::*then)()) {
    engine::TrackPlay* track =
        skeleton_Dan && skeleton_Dan->HasAnimation(name) ? skeleton_Dan->SetAnimation(0, name, false) : nullptr;
    if (!track) {
        (this->*then)();
        return;
    }
    // Captured by value: a handler holding 1 no longer matches once a later showing has raised the
    // counter to 2.
    const int shown = showing;
    track->complete.Add([this, then, shown](engine::TrackPlay&) {
        if (shown == showing && IsShowing()) (this->*then)();
    });
}

void UIBuild_GooseRocDanOpen::OpenDan() {
    ExComParts::Show(recTrans_VfxOpen, true);
    SetSkinIfAny(skeleton_Dan.get(), GooseRocManager::Instance().EggSkin());
    PlayThen("baokai", &UIBuild_GooseRocDanOpen::OnOpened);
}

void UIBuild_GooseRocDanOpen::OnOpened() {
    ++showing;  // the burst is over: nothing more of this showing may run
    UIManager::Instance().Close(AssetsName());
    UIManager::Instance().ShowOrLog(GooseRocScreens::RewardOpen, "UIBuild_GooseRocDanOpen");
}

void UIBuild_GooseRocDanOpen::OnClose() { UIHud::OpenScreen(UIHud::Path); }
