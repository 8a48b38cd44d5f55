#pragma once
#include <functional>
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The recruit opening animation, then the draw's continuation. Shown with: [0] `bool`
/// skip allowed, [1] `bool` ten-draw skin, [2] `Continuation` (may be empty).
class UIChoukaOpen : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/RecruitNew/Canvas_ChoukaOpen";
    using Continuation = std::function<void()>;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::SkeletonPlayer> skeleton;
    engine::Ref<engine::Button> button_Return;
    Continuation next;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// Closes the screen and runs the continuation, at most once per show.
    void Finish();

private:
    /// Tells a completion of an earlier show's animation from this one's.
    int showCount = 0;
    bool finished = true;
};
