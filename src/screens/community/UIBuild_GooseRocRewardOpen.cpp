/*
 * Shows what the opened egg holds and pays it out once, either singly or doubled. OnShow copies
 * the egg's reward into rewardDic, which then feeds the list, the payment and the report. Both
 * claim paths pass through TakeClaim first, so the single and the double claim exclude each other.
 * A single claim may continue to the extra-egg offer, and the double claim ends the sequence.
 */
#include "screens/community/UIBuild_GooseRocRewardOpen.h"

#include <iterator>

#include "data/community/GooseRocManager.h"
#include "framework/Formula.h"
#include "platform/AD_Placement.h"
#include "platform/SDKHelper.h"
#include "screens/community/GooseRocScreens.h"
#include "ui/cells/ElementVertocalItem.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"

using namespace NuvoFramework::UI::Base;

namespace {
/// Text 305 describes a full egg, 306 to 308 rewards 0 to 2.
constexpr int DesTextBase = 306;

// The count is widened before the multiplication, so the product is formed in 64 bits: 3 claimed
// twice is listed as 6.
SDKHelper::ItemCounts Counts(const ItemManager::ItemCountDic& dic, int times) {
    SDKHelper::ItemCounts out;
    for (const auto& [id, count] : dic) out.emplace_back(id, static_cast<std::int64_t>(count) * times);
    return out;
}

// Expects the single reward and scales it by `times` itself; passing counts that are already
// doubled would report them twice over.
void SendClaimDot(const ItemManager::ItemCountDic& reward, int times, DOT_ClaimWay way) {
    const GooseRocLocalData* data = GooseRocManager::Instance().LocalData();
    const SDKHelper::ItemCounts added = Counts(reward, times);
    SDKHelper::Instance().Dot(DotID::Build_GooseRoc, nullptr, &added,
                              {static_cast<int>(way), data && data->isExComGet ? 1 : 0});
}
}  // namespace

int UIBuild_GooseRocRewardOpen::RegistSystem(const std::string& className) {
    return GooseRocScreens::Regist(GooseRocScreens::RewardOpen, className);
}

void UIBuild_GooseRocRewardOpen::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "Image_Bg/Button_Return");
    loop_List = ExComParts::Child<RondixHorizontalRect>(root, "Image_Bg/_List");
    button_ReceiveRewards = ExComParts::Child<engine::Button>(root, "Image_Bg/Buttons/Button_ReceiveRewards");
    if (engine::UiRect* r = ExComParts::ChildRect(root, "Image_Bg/Buttons/ExCom_DiamondBtn"))
        exCom_DiamondBtn = std::make_unique<ExComDiamondBtn>(r);
    if (engine::UiRect* r = ExComParts::ChildRect(root, "Image_Bg/Buttons/ExCom_DoubleVideo"))
        exCom_DoubleVideo = std::make_unique<ExComVideoBtn01>(r);
    text_Des = ExComParts::Child<engine::Text>(root, "Image_Bg/Text_Des");
}

void UIBuild_GooseRocRewardOpen::OnAwake() {
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementVertocalItem>();
            cell->refreshItem = [this](ElementVertocalItem* c, int row) {
                // A row number is turned into a position in the dictionary's iteration order. The
                // bounds test must come first, because advancing an iterator past the end is
                // undefined.
                if (!c || row < 0 || row >= static_cast<int>(rewardDic.size())) return;
                const auto& [id, count] = *std::next(rewardDic.begin(), row);
                if (c->exCom_ItemIcon) c->exCom_ItemIcon->SetExCom(id);
                if (c->text_Num) c->text_Num->SetText("×" + Formula::FormatNumber(count));
            };
            return cell;
        };
    // The return button claims too, so leaving by it pays the single reward just as the receive
    // button does.
    for (const auto& button : {button_ReceiveRewards, button_Return})
        if (button) button->onClick().AddListener(this, &UIBuild_GooseRocRewardOpen::OnClickReceive);
}

void UIBuild_GooseRocRewardOpen::OnShow(const ShowArgs&) {
    // Lets TakeClaim succeed again, once for this showing.
    claimed = false;
    rewardDic.clear();
    for (const auto& [id, count] : GooseRocManager::Instance().EggReward()) ItemManager::AddCount(rewardDic, id, count);
    // The cells read rewardDic when they are painted, so it has to be filled before the list is
    // refilled.
    if (loop_List) {
        loop_List->ClearCells();
        loop_List->totalCount = static_cast<int>(rewardDic.size());
        loop_List->RefillCells(0);
    }
    const GooseRocLocalData* data = GooseRocManager::Instance().LocalData();
    // An index of -1, also used when there is no local data, gives text 305; index 2 gives 308.
    if (text_Des) text_Des->SetText(Formula::GetLanguage((data ? data->DropRewardIndex : -1) + DesTextBase));
    GooseRocScreens::ArmPayOrWatch(exCom_DiamondBtn.get(), exCom_DoubleVideo.get(), AD_Placement::GooseDoubleGet,
                                   DotID::Build_GooseRoc, [this](DOT_ClaimWay way) { DoubleClaim(way); });
}

void UIBuild_GooseRocRewardOpen::OnClose() {
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    if (exCom_DoubleVideo) exCom_DoubleVideo->CloseExCom();
}

// Refuses a repeated claim and a claim with no egg present. It changes `claimed` on success, so
// call it once per attempt and before anything is paid.
bool UIBuild_GooseRocRewardOpen::TakeClaim() {
    if (claimed || !GooseRocManager::Instance().IsHaveDan()) return false;
    claimed = true;
    return true;
}

void UIBuild_GooseRocRewardOpen::OnClickReceive() {
    if (!TakeClaim()) return;
    UIManager::Instance().Close(AssetsName());
    GooseRocManager& goose = GooseRocManager::Instance();
    // Asked before the claim, while the flag still describes the egg being claimed.
    const bool offer = goose.IsHaveExComDan();
    // With an offer to follow, this call is left to the later screens: the offer's return button
    // makes it, or the claim of the extra egg does.
    if (!offer) GooseRocScreens::OpenOrCloseBuildUI(false);
    // A local copy, because the next OnShow clears the member.
    const ItemManager::ItemCountDic reward = rewardDic;
    goose.GetReward();
    SendClaimDot(reward, 1, DOT_ClaimWay::Normal);
    // Credited beside the claim mark, so an app ended while the pop-up is up keeps both.
    ItemManager::Instance().ClaimAward(reward, [offer](const ItemManager::ItemCountDic&) {
        if (offer) UIManager::Instance().ShowOrLog(GooseRocScreens::OtherDan, "UIBuild_GooseRocRewardOpen");
    });
}

// Pays `doubled` but keeps the single counts for the report, which multiplies by 2 itself: a count
// of 5 pays 10 and reports 10. The extra-egg offer is not made on this path.
void UIBuild_GooseRocRewardOpen::DoubleClaim(DOT_ClaimWay way) {
    if (!TakeClaim()) return;
    UIManager::Instance().Close(AssetsName());
    ItemManager::ItemCountDic doubled;
    for (const auto& [id, count] : rewardDic) ItemManager::AddCount(doubled, id, count * 2);
    const ItemManager::ItemCountDic reward = rewardDic;
    ItemManager::Instance().ClaimAward(doubled, [reward, way](const ItemManager::ItemCountDic&) {
        SendClaimDot(reward, 2, way);
    });
    GooseRocManager::Instance().GetReward();
    GooseRocScreens::OpenOrCloseBuildUI(false);
}
