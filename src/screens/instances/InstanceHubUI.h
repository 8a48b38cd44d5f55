#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/instances/InstanceHubParts.h"
#include "screens/instances/InstanceLineUp.h"
#include "screens/instances/InstancePager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/HotFix/BaseUI.h"

/// What the paged instance hubs are built on: the countdown in `text_Timer`, the paged
/// row over "_Contents" turned by `arrowLeft` and `arrowRight`, and the line-up of
/// `Manager`'s battle roles. Main thread only.
template <class Manager, class Seat, class Spare>
class InstanceHubUI : public NuvoFramework::HotFix::BaseUI {
public:
    InstanceHubParts::SecondTicker countdown;
    std::unique_ptr<InstancePager> pager;
    InstanceLineUp<Manager, Seat, Spare> lineUp;

    engine::Ref<engine::Text> text_Timer;
    engine::Ref<engine::Button> button_Info;
    engine::Ref<engine::Button> arrowLeft;
    engine::Ref<engine::Button> arrowRight;
    engine::Ref<engine::Button> button_Return;

    int curDataIdx() const { return pager ? pager->curDataIdx : 0; }
    /// Opens or closes the spare-role panel; opening or closing clears the role selection.
    void OpenRoleArray(bool isOpen, bool playAnimation) { lineUp.OpenRoleArray(isOpen, playAnimation); }
    void RefreshRoleOnline() { lineUp.RefreshRoleOnline(); }
    void RefreshRoleOffline() { lineUp.RefreshRoleOffline(); }

protected:
    /// After the template is built: the line-up's tweens, and the pager over a list
    /// `count` long whose turns call `refresh`.
    void AwakeHub(std::function<int()> count, std::function<void()> refresh) {
        lineUp.Awake();
        pager = std::make_unique<InstancePager>(ExComParts::ChildRect(RootAniTrans(), "_Contents"), arrowLeft.get(),
                                                arrowRight.get(), std::move(count), std::move(refresh));
    }
    /// Puts entry `index` in the middle pane and hears drags again.
    void OpenAt(int index) {
        if (!pager) return;
        pager->curDataIdx = index;
        pager->Rewind();
        pager->Subscribe();
    }
    /// Starts the countdown's redraw `timer` and hears the seat message `seatMessage`.
    void StartHub(int seatMessage, std::function<void()> timer) {
        countdown.Start(std::move(timer));
        lineUp.Subscribe(seatMessage);
    }
    /// Stops the drags, the countdown and the seat message.
    void StopHub(int seatMessage) {
        if (pager) pager->Unsubscribe();
        countdown.Stop();
        lineUp.Unsubscribe(seatMessage);
    }
};
