#pragma once
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"

/// The goose egg bursting open, then the reward pop-up. An extra egg first appears
/// closed.
class UIBuild_GooseRocDanOpen : public NuvoFramework::HotFix::BaseUI {
public:
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::UiRect> recTrans_VfxOpen;
    engine::Ref<engine::SkeletonPlayer> skeleton_Dan;

    void FindMember() override;
    void OnAwake() override {}
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OpenDan();

private:
    void OnOpened();
    /// Plays `name` once and runs `then` when it completes, at once when it cannot play.
    void PlayThen(const std::string& name, void (UIBuild_GooseRocDanOpen::*then)());
    /// Bumped on every show, so a completion from an earlier showing does nothing.
    int showing = 0;
};
