#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameDriverTick.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

namespace NuvoFramework::Persistent {
class GiftPackByPool;
class PoolGiftPack;
class ZarnetCombinationActivity;
}  // namespace NuvoFramework::Persistent

/// The gift packs of a combination activity, one row each, with a countdown to the
/// activity's end. Opened with [activity, callback (optional)]; the callback runs once
/// when the return button closes the pop-up, and not when its container closes it.
class UICombinationActivityPurchasePackagePopUP : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityPurchasePackagePopUP";
    static constexpr const char* BuyDiamondPath = "Prefabs/UI/Shop/Canvas_BuyDiamond";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity;
    std::function<void()> callBack;

    engine::Ref<RondixVerticalRect> loop_List;
    engine::Ref<engine::Text> text_Timer;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// Sets the rows to the activity's packs and refills the list from the first.
    void Refresh();
    void Update();
    void OnClickExit();

    /// Takes a pack that was just paid for: counts it, credits its rewards at once (so
    /// one save pass holds both), shows them, and refreshes the pop-up while it shows.
    /// The purchase event goes out when the reward pop-up closes.
    static void Complete(const NuvoFramework::Persistent::ZarnetCombinationActivity& owner,
                         NuvoFramework::Persistent::PoolGiftPack& pack);
    /// The pop-up while it shows, else null.
    static UICombinationActivityPurchasePackagePopUP* Showing();
    NuvoFramework::Persistent::GiftPackByPool* Packs() const;

private:
    GameDriverTick tick_;
};
