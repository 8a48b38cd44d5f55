/*
 * Declares a list cell that plugs into ElementCell through four overrides and points back to its
 * tab with a raw pointer. The tab and the strip's reward type are only forward declared here, so
 * code that touches their members has to include their own headers.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/AnimationManager.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

class ExComCombinationActivityNormalPassRewardTabByDay;
class ExComPackRewardVipByDay;

/// A day of the by-day pass tab: the free reward, the paid tier's items in a strip and one
/// claim button that takes both. The tab outlives its list's cells.
class ElementCombinationActivityNormalPassRewardsItemByDay : public ElementCell {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/CombinationActivity/Element_CombinationActivityNormalPassRewardsItemByDay";
    static constexpr int UnlockText = 521095;

    explicit ElementCombinationActivityNormalPassRewardsItemByDay(
        ExComCombinationActivityNormalPassRewardTabByDay* owner);
    // Has to be defined where ExComPackRewardVipByDay is a complete type, because destroying
    // vipRewards deletes those objects. The constructor is kept out of line under the same rule.
    ~ElementCombinationActivityNormalPassRewardsItemByDay() override;
    static std::unique_ptr<ElementCombinationActivityNormalPassRewardsItemByDay> CreateInstance(
        ExComCombinationActivityNormalPassRewardTabByDay* owner);

    // Not owned, and never to be deleted from here.
    ExComCombinationActivityNormalPassRewardTabByDay* parent;
    // Stays -1, which is no valid index, until a value is assigned.
    int m_idx = -1;
    AnimationManager::Anims anis;

    std::unique_ptr<ExComItemIcon> exCom_FreeIcon;
    engine::Ref<engine::Text> text_FreeNum;
    engine::Ref<engine::UiRect> recTrans_FreeClaimed;
    engine::Ref<engine::UiRect> recTrans_FreeCanClaim;
    engine::Ref<engine::UiRect> recTrans_VipStrip;
    // The cell owns these wrappers, so clearing the vector destroys them and leaves any raw
    // pointer to one dangling.
    std::vector<std::unique_ptr<ExComPackRewardVipByDay>> vipRewards;
    engine::Ref<engine::UiRect> recTrans_VipClaimed;
    engine::Ref<engine::UiRect> recTrans_VipCanClaim;
    engine::Ref<engine::UiRect> recTrans_VipLock;
    engine::Ref<engine::Button> button_Claim;
    engine::Ref<engine::UiRect> recTrans_ClaimedLabel;
    engine::Ref<engine::Text> text_Unlock;
    engine::Ref<engine::Image> image_Progress;
    engine::Ref<engine::UiRect> recTrans_LockMask;
    engine::Ref<engine::UiRect> recTrans_ProgressBgUnlock;
    engine::Ref<engine::UiRect> recTrans_ProgressBgLock;
    engine::Ref<engine::Text> text_Day;

    void FindMember() override;
    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    void Show(std::function<void()> callBack);
    void OnClickClaimBtn();

private:
    // Both lists arrive as text, item ids in one and counts in the other.
    void FillStrip(const std::string& ids, const std::string& counts);
};
