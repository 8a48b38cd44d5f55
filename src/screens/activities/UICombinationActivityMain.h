#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/GameDriverTick.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenAt.h"

namespace NuvoFramework::Persistent {
class ZarnetCombinationActivity;
}  // namespace NuvoFramework::Persistent
class ActivitySlotTab;
class ExComCombinationActivityDailyTaskTab;
class ExComCombinationActivityNormalGachaTab;
class ExComCombinationActivityNormalPassRewardTab;
class ExComCombinationActivityNormalPassRewardTabByDay;
class ExComCombinationActivityPassRewardTab;
class ExComCombinationActivityTaskTab;
class ExComCombinationActivityTrialTab;

/// The tab container of a combination activity: binds its tabs to the activity at every
/// show, picks the opening tab, keeps a red dot per tab and the gacha currency counter,
/// hides the HUD while it shows and closes itself once the activity stops. Opened with
/// [activity, opening tab (optional), close callback (optional)].
class UICombinationActivityMain : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr const char* GiftPackPath =
        "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityPurchasePackagePopUP";

    UICombinationActivityMain();
    ~UICombinationActivityMain() override;

    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity;
    /// By tab position; an empty entry where the container has no tab.
    std::vector<engine::Ref<engine::Toggle>> toggleList;
    std::vector<std::function<void()>> toggleRefreshActionList;
    std::vector<engine::Ref<engine::UiRect>> redTipList;
    std::function<void()> closeCallBack;

    engine::Ref<engine::Image> image_Res;
    engine::Ref<engine::Text> text_Res;
    engine::Ref<engine::Button> button_Plus;
    engine::Ref<engine::Button> button_Close;
    engine::Ref<engine::Button> button_StopAni;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void InitTabContent(const NuvoFramework::UI::Base::ShowArgs& args);
    void RefreshTabRedTip();
    void RefreshRes();
    void SetRes();
    void Update();
    void CheckActivity();
    void OnClickClose();
    /// Turns the tab at `position` on.
    void SelectTab(int position);
    /// A tab's refreshed callback.
    void OnTabRefreshed();
    void ShowStopAni(bool shown);
    /// The player's count of the counter's currency.
    std::int64_t HeldCurrency() const;

protected:
    virtual const char* OwnPath() const = 0;
    /// Builds the tab widgets from the template and adds each position in order.
    virtual void BuildTabs(engine::Transform* root) = 0;
    virtual void BindTabs() = 0;
    /// The opening tab once the currency is short; `giftPackOffer` marks the case that
    /// may open the gift-pack pop-up.
    virtual int ClaimTab(bool& giftPackOffer) const = 0;
    virtual void UpdateTabs() = 0;
    /// The pop-ups its tabs open, in the order they close when the activity ends.
    virtual std::span<const char* const> PopUps() const = 0;
    virtual void OnClickPlus() { SelectTab(1); }
    virtual void OfferGiftPack() {}
    /// Position `position`'s toggle shows and hides `tab` through `show`; `refresh` redraws
    /// a tab opened while its toggle is already on, `red` says when its dot shows. A
    /// missing tab leaves the position empty. Tabs close in the order they are added.
    template <class W, class S, class R>
    void AddTab(engine::Transform* root, int position, W* tab, void (S::*show)(bool), void (R::*refresh)(),
                std::function<bool()> red) {
        if (tab) closeList.push_back([tab] { tab->CloseExCom(); });
        AddTab(root, position, tab ? std::function<void(bool)>([tab, show](bool on) { (tab->*show)(on); }) : nullptr,
               [tab, refresh] { (tab->*refresh)(); });
        redCheckList[position] = std::move(red);
    }
    /// A position with its toggle node and no tab.
    void AddTab(engine::Transform* root, int position, std::function<void(bool)> onToggle,
                std::function<void()> refresh);
    bool TabRed(int position) const;
    void CloseTabs();

private:
    void Listen(bool on);
    std::vector<std::function<bool()>> redCheckList;
    std::vector<std::function<void()>> closeList;
    GameDriverTick tick_;
    std::optional<engine::HandlerKey> stateKey_;
    std::optional<engine::HandlerKey> listKey_;
};

namespace CombinationActivityPaths {
inline constexpr char Normal[] = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityNormal";
inline constexpr char NormalByDay[] = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityNormalByDay";
inline constexpr char WheelSlot[] = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityWheelSlot";
inline constexpr char FruitSlot[] = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityFruitSlot";
}  // namespace CombinationActivityPaths

/// The normal containers: position 0, then the normal pass (by level or by day) and the
/// normal gacha.
template <class Pass>
class UICombinationActivityNormalKind : public UICombinationActivityMain {
public:
    UICombinationActivityNormalKind();
    ~UICombinationActivityNormalKind() override;

    std::unique_ptr<Pass> exCom_PassReward;
    std::unique_ptr<ExComCombinationActivityNormalGachaTab> exCom_Gacha;

protected:
    /// Position 0: the daily tasks, or an empty position.
    virtual void BuildTaskTab(engine::Transform* root) = 0;
    /// Binds the tabs before the gacha.
    virtual void BindTaskAndPass(const std::function<void()>& refreshed) = 0;
    void BuildTabs(engine::Transform* root) override;
    void BindTabs() override;
    void UpdateTabs() override;
};
extern template class UICombinationActivityNormalKind<ExComCombinationActivityNormalPassRewardTab>;
extern template class UICombinationActivityNormalKind<ExComCombinationActivityNormalPassRewardTabByDay>;

/// Daily tasks, the normal pass and the normal gacha.
class UICombinationActivityNormal
    : public ScreenAt<UICombinationActivityNormalKind<ExComCombinationActivityNormalPassRewardTab>,
                      CombinationActivityPaths::Normal> {
public:
    UICombinationActivityNormal();
    ~UICombinationActivityNormal() override;

    std::unique_ptr<ExComCombinationActivityDailyTaskTab> exCom_Task;

protected:
    void BuildTaskTab(engine::Transform* root) override;
    void BindTaskAndPass(const std::function<void()>& refreshed) override;
    int ClaimTab(bool& giftPackOffer) const override;
    void UpdateTabs() override;
    std::span<const char* const> PopUps() const override;
};

/// The by-day pass and the normal gacha; position 0 stays empty.
class UICombinationActivityNormalByDay
    : public ScreenAt<UICombinationActivityNormalKind<ExComCombinationActivityNormalPassRewardTabByDay>,
                      CombinationActivityPaths::NormalByDay> {
protected:
    void BuildTaskTab(engine::Transform* root) override;
    void BindTaskAndPass(const std::function<void()>& refreshed) override;
    int ClaimTab(bool& giftPackOffer) const override;
    std::span<const char* const> PopUps() const override;
};

/// Tasks, the pass, a slot machine and the trial; the plus button opens the gift packs.
class UICombinationActivitySlot : public UICombinationActivityMain {
public:
    UICombinationActivitySlot();
    ~UICombinationActivitySlot() override;

    std::unique_ptr<ExComCombinationActivityTaskTab> exCom_Task;
    std::unique_ptr<ExComCombinationActivityPassRewardTab> exCom_PassReward;
    std::unique_ptr<ActivitySlotTab> exCom_Gacha;
    std::unique_ptr<ExComCombinationActivityTrialTab> exCom_Trial;

protected:
    virtual std::unique_ptr<ActivitySlotTab> MakeSlotTab(engine::Transform* root) const = 0;
    void BuildTabs(engine::Transform* root) override;
    void BindTabs() override;
    int ClaimTab(bool& giftPackOffer) const override;
    void UpdateTabs() override;
    std::span<const char* const> PopUps() const override;
    void OnClickPlus() override;
    void OfferGiftPack() override;
};

class UICombinationActivityWheelSlot : public ScreenAt<UICombinationActivitySlot, CombinationActivityPaths::WheelSlot> {
protected:
    std::unique_ptr<ActivitySlotTab> MakeSlotTab(engine::Transform* root) const override;
};

class UICombinationActivityFruitSlot : public ScreenAt<UICombinationActivitySlot, CombinationActivityPaths::FruitSlot> {
protected:
    std::unique_ptr<ActivitySlotTab> MakeSlotTab(engine::Transform* root) const override;
};
