/*
 * Declares the bag opening screen, its two timings and the ids of the timers that carry them out.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The blessing bag opening: grants the bag partway through its animation, then closes.
class UIOpenBlessingBag : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_OpenBlessingBag";
    // Both times count from OnShow, which leaves 5.23 seconds between grant and close. This one
    // must stay the smaller, because closing stops a grant that is still pending.
    static constexpr float GrantSeconds = 2.23f;
    static constexpr float CloseSeconds = 7.46f;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::UiRect> recTrans_Bg;
    engine::Ref<engine::Image> image_BagAni;
    engine::Ref<engine::Animator> animator_BagAni;

    ~UIOpenBlessingBag() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

private:
    void StopDelays();
    // 0 means that no timer is pending; the same holds for closeDelay_.
    std::int64_t grantDelay_ = 0;
    std::int64_t closeDelay_ = 0;
};
