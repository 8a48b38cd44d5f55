#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "screens/shop/FreeGemBlock.h"
#include "ui/core/IBaseUI.h"

/// What both tabs of the new shop share: the scroll view opened at a position, the
/// free-diamond block and the button that jumps down to it while it can be claimed.
class NewShopTab {
public:
    static constexpr float ScrollDelaySeconds = 0.05f;

    bool isShow = false;
    /// The free-diamond block's share of the scroll content's height.
    float diamondsPro = 0;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Button> button_MoveToFreeDiamond;
    FreeGemBlock freeGem;

    explicit NewShopTab(engine::UiRect* root);
    NewShopTab(const NewShopTab&) = delete;
    NewShopTab& operator=(const NewShopTab&) = delete;
    virtual ~NewShopTab();

    /// Puts the content at the top, then scrolls to args[0] (a float) after a moment.
    void OpenScroll(const NuvoFramework::UI::Base::ShowArgs& args);
    void CloseScroll();
    /// Relayouts the content and measures the free-diamond block's share.
    void Relayout();
    void UpdateJumpButton(float position);
    void OnClickMoveToFreeDiamond();
    /// The tab's step of every frame while it is shown.
    virtual void Tick(float deltaTime) = 0;

protected:
    /// Runs `Tick` on the frame driver until `StopTick`.
    void StartTick();
    void StopTick();

private:
    void OnScrolled(float position) { UpdateJumpButton(position); }
    std::int64_t scrollDelay_ = 0;
    engine::HandlerKey scrolledKey_{};
    bool listening_ = false;
    engine::HandlerKey tickKey_{};
    bool ticking_ = false;
};
