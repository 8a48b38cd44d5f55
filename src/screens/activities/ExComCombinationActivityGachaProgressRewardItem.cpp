/*
 * Shows one milestone of the draw-count rewards and lets the player claim it. `SetExCom` binds the
 * activity and the milestone's index, and `Refresh` derives the whole look from the gacha's
 * claimed and completed state. A press marks the milestone as claimed, credits the reward, and
 * once the award callback runs, refreshes again and notifies the owner. The same index reads the
 * parallel config lists of ids, amounts and draw counts.
 */
#include "screens/activities/ExComCombinationActivityGachaProgressRewardItem.h"

#include <string>

#include "config/CombinationActivityConfig.h"
#include "config/GachaByTotalTimesConfig.h"
#include "data/items/ItemManager.h"
#include "data/activities/GachaByTotalTimes.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/core/SceneObject.h"
#include "framework/Formula.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"

namespace {

// Returns null for an index outside the list, including the -1 set on closing. The pointer refers
// into the list itself and is valid only while that list is unchanged.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

}  // namespace

ExComCombinationActivityGachaProgressRewardItem::ExComCombinationActivityGachaProgressRewardItem(engine::UiRect* root)
    : recTrans(root), self_(std::make_shared<ExComCombinationActivityGachaProgressRewardItem*>(this)) {
    button_self = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    image_Current = ExComParts::Child<engine::Image>(root, "Content/Image_Current");
    image_NotReached = ExComParts::Child<engine::Image>(root, "Content/Image_NotReached");
    image_Reached = ExComParts::Child<engine::Image>(root, "Content/Image_Reached");
    recTrans_Single = ExComParts::ChildRect(root, "Content/_Single");
    recTrans_Double = ExComParts::ChildRect(root, "Content/_Double");
    exCom_ItemIcon = ExComParts::Wrap<ExComItemIcon>(root, "Content/_Single/ExCom_ItemIcon");
    text_Num = ExComParts::Child<engine::Text>(root, "Content/_Single/Text_Num");
    text_Times = ExComParts::Child<engine::Text>(root, "Text_Times");
    OnInite();
}

ExComCombinationActivityGachaProgressRewardItem::~ExComCombinationActivityGachaProgressRewardItem() {
    // The click listener captures `this`, and the button belongs to the scene, so it could
    // otherwise call into a destroyed item.
    if (button_self) button_self->onClick().RemoveAllListeners();
}

std::unique_ptr<ExComCombinationActivityGachaProgressRewardItem>
ExComCombinationActivityGachaProgressRewardItem::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityGachaProgressRewardItem>();
}

void ExComCombinationActivityGachaProgressRewardItem::OnInite() {
    if (engine::UiRect* content = ExComParts::ChildRect(recTrans.get(), "Content")) {
        canvasGroup = content->gameObject()->GetComponent<engine::CanvasGroup>();
        tweenAnimation = AnimationManager::GetOwnAnim(content->gameObject());
    }
    if (button_self) button_self->onClick().AddListener([this] { GetActiveAward(); });
}

const GachaByTotalTimesConfig* ExComCombinationActivityGachaProgressRewardItem::Config() const {
    return _gacha ? _gacha->Config() : nullptr;
}

void ExComCombinationActivityGachaProgressRewardItem::SetExCom(int idx,
                                                               std::shared_ptr<ZarnetCombinationActivity> bound,
                                                               std::function<void()> onClaimCallBack) {
    _idx = idx;
    activity = std::move(bound);
    onClaim = std::move(onClaimCallBack);
    _gacha = activity ? activity->FuncGacha() : nullptr;
    ExComParts::Show(recTrans_Single, true);
    ExComParts::Show(recTrans_Double, false);
    const GachaByTotalTimesConfig* config = Config();
    // The amount and the draw count are looked up separately, so a list that is too short blanks
    // only its own text.
    const int* num = config ? At(config->GachaExtraRewardNums, idx) : nullptr;
    const int* times = config ? At(config->GachaExtraRewardTotalTimes, idx) : nullptr;
    if (text_Num) text_Num->SetText(num ? "x" + Formula::FormatNumber(*num) : std::string());
    if (text_Times) text_Times->SetText(times ? std::to_string(*times) : std::string());
    // Named after its draw count, so that each milestone has a path of its own.
    if (recTrans && times) recTrans->gameObject()->SetName(std::to_string(*times));
    Refresh();
}

// There are three states. Claimed shows only the reached image, claimable shows the reached and
// current images, runs the tween and enables the button, and anything else shows only the
// not-reached image. Without a gacha the last one applies.
void ExComCombinationActivityGachaProgressRewardItem::Refresh() {
    const bool claimed = _gacha && _gacha->IsClaimReward(_idx);
    const bool claimable = !claimed && _gacha && _gacha->IsCompleteReward(_idx);
    ExComParts::Show(image_Current, claimable);
    ExComParts::Show(image_NotReached, !claimed && !claimable);
    ExComParts::Show(image_Reached, claimed || claimable);
    // In the claimable state the group is left as it was; otherwise it is enabled only for a
    // claimed reward.
    if (canvasGroup && !claimable) canvasGroup->SetEnabled(claimed);
    if (claimable)
        AnimationManager::Restart(tweenAnimation, CanGetTween);
    else
        AnimationManager::Pause(tweenAnimation, CanGetTween);
    if (button_self) button_self->SetInteractable(claimable);
    const GachaByTotalTimesConfig* config = Config();
    const int* id = config ? At(config->GachaExtraRewardIDs, _idx) : nullptr;
    // The icon's own tap is off while the reward can be claimed, so that it does not compete with
    // the claim button.
    if (exCom_ItemIcon && id) exCom_ItemIcon->SetExCom(*id, nullptr, !claimable);
}

void ExComCombinationActivityGachaProgressRewardItem::GetActiveAward() {
    const GachaByTotalTimesConfig* config = Config();
    const int* id = config ? At(config->GachaExtraRewardIDs, _idx) : nullptr;
    const int* num = config ? At(config->GachaExtraRewardNums, _idx) : nullptr;
    // The state is checked again at the press, whatever the button last showed. `_gacha` needs no
    // null check here, because a non-null `id` means that `Config` found one.
    if (!id || !num || _gacha->IsClaimReward(_idx) || !_gacha->IsCompleteReward(_idx)) return;
    // Marked before the reward is credited (in this same call) and shown, so one save pass
    // holds both and leaving the game while the reward is on screen cannot claim it twice.
    _gacha->ClaimReward(_idx);
    Refresh();
    const CombinationActivityConfig* row = activity ? activity->Config() : nullptr;
    const int configId = row ? row->ID : 0;
    // The index is copied because closing the item sets `_idx` to -1, which may happen before the
    // callback runs.
    const int idx = _idx;
    ItemManager::ItemCountDic reward;
    reward.Add(*id, *num);
    ItemManager::Instance().ClaimAward(
        reward, [idx, configId, alive = std::weak_ptr<ExComCombinationActivityGachaProgressRewardItem*>(self_)](
                    const ItemManager::ItemCountDic& granted) {
            const SDKHelper::ItemCounts added(granted.begin(), granted.end());
            // The event is reported before the check on the item, so a claim is still recorded
            // when the item has been destroyed meanwhile.
            SDKHelper::Instance().Dot(DotID::CombinationActivityGachaClaim, nullptr, &added, {idx, configId});
            const auto item = alive.lock();
            if (!item) return;
            (*item)->Refresh();
            // A copy is called, so the function survives even if the owner rebinds or destroys
            // this item from inside it.
            if (std::function<void()> then = (*item)->onClaim) then();
        });
}

// The click listener stays attached, but with no gacha a later press finds no config and returns
// without claiming.
void ExComCombinationActivityGachaProgressRewardItem::CloseExCom() {
    _gacha = nullptr;
    _idx = -1;
}
