#pragma once
#include <any>
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/activities/PackRewardSlots.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComVideoBtn01.h"

namespace NuvoFramework::Persistent {
class PoolGiftPack;
}
class UICombinationActivityPurchasePackagePopUP;

/// One pack of the activity's gift-pack list: its look by how it is paid, its limits,
/// its first two rewards and the one button that takes it for free, for an advert, for
/// diamonds or in the store. The pop-up that made the cell outlives it.
class ElementPackageItems : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/Element_PackageItems";
    static constexpr int CannotBuyText = 500199;
    static constexpr int DailyLimitText = 530015;
    static constexpr int TotalLimitText = 530016;

    explicit ElementPackageItems(UICombinationActivityPurchasePackagePopUP* owner) : parent(owner) {}
    ~ElementPackageItems() override;

    UICombinationActivityPurchasePackagePopUP* parent;
    /// The id of the row's pack; the pack itself is looked up afresh, never held.
    int packId = 0;

    std::array<engine::Ref<engine::UiRect>, 3> recTrans_Bgs;
    engine::Ref<engine::UiRect> recTrans_RedDot;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_DailyLimit;
    engine::Ref<engine::Text> text_TotalLimit;
    engine::Ref<engine::UiRect> recTrans_Single;
    std::unique_ptr<ExComPackageItemsReward> exCom_Single;
    engine::Ref<engine::UiRect> recTrans_Double;
    std::array<std::unique_ptr<ExComPackageItemsReward>, 2> exCom_Double;
    engine::Ref<engine::Button> button_Free;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    engine::Ref<engine::Button> button_Gem;
    engine::Ref<engine::Text> text_GemPrice;
    engine::Ref<engine::Button> button_Iap;
    engine::Ref<engine::Text> text_IapPrice;
    engine::Ref<engine::UiRect> recTrans_Discount;
    engine::Ref<engine::Text> text_Discount;

    void FindMember() override;
    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    void Refresh();

    NuvoFramework::Persistent::PoolGiftPack* Pack() const;
    void OnClickFree();
    void OnClickGem();
    void OnClickIap();
    /// The advert's result: a watched advert takes the pack.
    void LookEnd(bool success, const std::any& extra);

private:
    /// The pack when it can be taken now, else null after the toast.
    NuvoFramework::Persistent::PoolGiftPack* Takeable();
    bool CanClickVideo();
    void ShowLimits(const NuvoFramework::Persistent::PoolGiftPack& pack);
    void ShowRewards(const NuvoFramework::Persistent::PoolGiftPack& pack);
};
