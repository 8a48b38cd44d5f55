#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/purchases/IapManager.h"
#include "data/offers/GrowPackManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/GameDriverTick.h"
#include "screens/offers/ExComGrowPackDot.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/widgets/PricedButtonParts.h"

class TouchEventHandler;
namespace engine {
struct PointerEvent;
}

/// What the grow-pack pop-ups share: pages of packs in three slots (previous, current,
/// next) slid by the arrows or a sideways drag, the page dots, the countdown to the shown
/// pack's end, the buy area and the purchase with its reward flow. Any change of the packs
/// goes back to the first page; a page index outside the pages closes the screen.
/// Template nodes under the close-animation root: "BG/Button_Exit", "BG/Button_Left",
/// "BG/Button_Right", "BG/_Strip" (touch relay, tweens "left" and "right", children
/// "Slot (0..2)"), "BG/_Dots", "BG/Button_Buy" (with "Text_Price" and "_Discount"),
/// "BG/Text_NotReady", "BG/Text_Timer".
class GrowPackPager : public NuvoFramework::HotFix::BaseUI {
public:
    using PackPtr = std::shared_ptr<GrowPack>;
    static constexpr int NotReadyText = 500380;
    static constexpr int SlotCount = 3;

    ~GrowPackPager() override;

    int curDataIdx = 0;
    std::function<void()> m_callBack;
    GrowPackManager::PackList activeList;
    int displayCount = 0;
    /// The pack of the shown page; null on a page without one.
    PackPtr curPack;
    float curTime = 0;
    float xBegin = 0;
    /// A drag turns a page only when it goes further than this.
    float threshold = 20;

    engine::Ref<engine::Button> button_Exit;
    engine::Ref<engine::Button> button_Left;
    engine::Ref<engine::Button> button_Right;
    engine::Ref<engine::UiRect> recTrans_Strip;
    engine::Ref<TouchEventHandler> strip_Touch;
    AnimationManager::Anims anis;
    std::array<engine::Ref<engine::UiRect>, SlotCount> slots;
    engine::Ref<engine::UiRect> recTrans_Dots;
    std::vector<std::unique_ptr<ExComGrowPackDot>> dots;
    PricedButtonParts buy;
    engine::Ref<engine::Text> text_NotReady;
    engine::Ref<engine::Text> text_Timer;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh();
    void RefreshByEvent();
    void OnLeftClicked();
    void OnRightClicked();
    void OnDragBegin(engine::PointerEvent& e);
    void OnDragEnd(engine::PointerEvent& e);
    void OnPurchaseBtnClicked();
    /// The exit button and every close path.
    virtual void OnExitBtnClicked();

    /// The badge text of a pack discount: the nearest whole percent (halves to even) and
    /// "%"; empty, for a hidden badge, at 1 or more.
    static std::string DiscountText(float discount);

protected:
    /// The packs the screen pages through.
    virtual GrowPackManager::PackList ReadList() const = 0;
    /// Whether one more page, after the packs, holds no pack.
    virtual bool HasExtraPage() const { return false; }
    virtual bool ShowsDots() const { return true; }
    /// Binds the screen's own parts of slot `i` under `slot`.
    virtual void BindSlot(int i, engine::UiRect* slot) = 0;
    /// Fills slot `i` with `pack` (null for the extra page).
    virtual void SetContent(int i, const PackPtr& pack) = 0;
    virtual void HideSlotExtras() {}
    /// Show arguments besides the defaults: (page, callback) when two or more are given.
    virtual void ReadShowArgs(const NuvoFramework::UI::Base::ShowArgs& args);
    virtual void TopBarOnShow();
    virtual void TopBarOnClose();
    /// A payment that went through: the reward flow, then its statistics and the record.
    virtual void OnPurchaseSucceeded(const IapManager::ProductPtr& product, const PackPtr& pack);
    /// A failed payment that names `product`.
    virtual void OnPurchaseFailed(const IapManager::ProductPtr& product);
    /// The reward flow of a bought pack: `GetItem` per credited item, then `PurchasedPack`.
    static void GrantPack(const IapManager::ProductPtr& product, const PackPtr& pack);
    void HideBuyArea();

private:
    void FillSlot(int i, int page);
    void RebuildDots();
    void Slide(const char* tween, int step);
    void Tick();
    void Subscribe(bool on);
    bool subscribed_ = false;
    GameDriverTick tick_;
};
