#pragma once
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "config/StageConfig.h"
#include "data/items/ItemManager.h"
#include "data/progression/DropBlock.h"
#include "data/progression/DropGroupDicPure.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "screens/battle/SweepsPayTP.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComMonthlyCardUp.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/widgets/ExObj/ExObjMoppingUPRewardItem.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

class ElementVertocalItem;

/// The pop-up that computes and pays one sweep of the last passed main stage: a fixed
/// reward and six drawn rewards under face-down cards. The player turns one card, the
/// rest turn a second later, then he claims the fixed reward with his card (free) or with
/// all six (advert or diamonds). The sweep's price, as the level page says it is paid, is
/// taken at the claim. Created once, shown again for every sweep. Main thread only.
class UIMoppingUpResult : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Mopping/Canvas_MoppingUpResult";
    static constexpr int CardCount = 6;
    /// Items raised by the sweep buff.
    static constexpr int BuffItemMin = 2001;
    static constexpr int BuffItemMax = 2999;
    /// Day-record key of a sweep paid by advert or diamonds and not claimed yet (its
    /// `SweepsPayTP`, 0 for none): a quit before the claim must not lose what was paid.
    static constexpr const char* PendingPaidKey = "MoppingUpPendingPaid";
    /// The paid sweep a quit left unclaimed, or nothing.
    static std::optional<SweepsPayTP> PendingPaidSweep();
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::array<DropBlock, CardCount> sDropDatas{};
    std::array<bool, CardCount> sFlipCardState{};
    bool sFlipCard = false;
    int sFlipIndex = 0;
    bool sAutoFlipCard = false;
    float sAutoFlipCardDelay = 0;
    float sAutoFlipCardDelay_Fix = 1;
    float buffup = 0;
    bool isByPhysical = false;
    /// How this sweep is paid; charged at the claim.
    SweepsPayTP payTP = SweepsPayTP::Ticket;
    int sMoppingNum = 1;
    ItemManager::ItemCountDic rewardDicT;
    std::shared_ptr<DropGroupDicPure> curDropGroup;
    /// The fixed reward; the claimed cards are added into it at the claim.
    ItemManager::ItemCountDic fixRewardDic;
    StageConfig* curConfig = nullptr;
    std::array<std::unique_ptr<ExObjMoppingUPRewardItem>, CardCount> exObj_MoppingUPRewardItemArray;

    engine::Ref<RondixVerticalRect> loop_RewardList;
    engine::Ref<engine::Image> image_jianglititle;
    engine::Ref<engine::Image> image_winText;
    std::unique_ptr<ExObjComBtn01> exObj_SingleReward;
    std::unique_ptr<ExComVideoBtn01> exCom_AllReward;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    std::unique_ptr<ExComMonthlyCardUp> exCom_MonthlyCardUp;

    ~UIMoppingUpResult() override;

    void FindMember() override;
    void OnAwake() override;
    /// Argument 0: paid with stamina; argument 1: the `SweepsPayTP` of the payment.
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickToShowReward(int index);
    void __onUpdate();
    void SetCommBuffUp();
    void OnRefreshGetRewardButton(bool enabled);
    void ResloveReward();
    void SetSlipDrop(int index);
    void ResetState();
    void FlipCard(int index, const DropBlock& block, int position, bool clicked);
    void OnRefreshReward(ElementVertocalItem* cell, int index);
    void OnClickSingleReward();
    void ClaimReward(int way);
    void VideoEnd(bool ok, const std::any& extra);
    /// The widget has taken the diamonds before it reports success.
    void OnPurchasedByDiamondCallBack(bool success, const std::any& arg);
    void OnExit(const ItemManager::ItemCountDic& reward);
    void OnClickExit();
    /// Credits the six drawn blocks without item events; the screen's own flow never does.
    void AddResouce();

    /// Claims are open: the automatic turn has run and nothing was claimed yet.
    bool CanClaim() const { return claimsOpen_ && !claimed_; }

private:
    void SetUIType();
    void Listen(bool on);
    int Raised(int item, int count) const;
    void Claim(int blocks, int way);
    /// Takes the price by the payment kind; true when something was removed.
    bool Charge();

    bool listening_ = false;
    bool claimsOpen_ = false;
    bool claimed_ = false;
};
