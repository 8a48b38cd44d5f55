/*
 * Drives a pass page with one paid tier, tier 0, whose rows come from the activity's pass pool.
 * SetExCom stores the activity and the callback, then redraws the banner, role figure and title;
 * RefreshPassReward redraws the buy buttons and rows and tells the owner. A claim gathers the free
 * and paid rewards of one row into a single sum, credits it and refreshes again. When nothing
 * could be gathered, the click leads to the tier preview instead.
 */
#include "screens/activities/ExComCombinationActivityNormalPassRewardTabByDay.h"

#include <algorithm>
#include <utility>

#include "config/CombinationActivityConfig.h"
#include "config/PassRewardsPoolConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/activities/PassRewardByPool.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/anim/SkeletonPlayer.h"
#include "platform/SDKHelper.h"
#include "resources/RsLoadManager.h"
#include "screens/activities/ElementCombinationActivityNormalPassRewardsItemByDay.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/SpriteAtlasHelper.h"

// The base is given tier 0 alone, the same number OnClaimPassReward uses to claim, test and
// preview the paid reward, so the two have to change together.
ExComCombinationActivityNormalPassRewardTabByDay::ExComCombinationActivityNormalPassRewardTabByDay(engine::UiRect* root)
    : ActivityPassTab(root, {0}) {
    image_Banner = ExComParts::Child<engine::Image>(root, "Image_Banner");
    recTrans_ReturnTitle = ExComParts::ChildRect(root, "_ReturnTitle");
    recTrans_Title = ExComParts::ChildRect(root, "_Title");
    recTrans_RoleRoot = ExComParts::ChildRect(root, "_RoleRoot");
    BindList("List", [this] { return std::make_shared<ElementCombinationActivityNormalPassRewardsItemByDay>(this); });
}

ExComCombinationActivityNormalPassRewardTabByDay::~ExComCombinationActivityNormalPassRewardTabByDay() = default;

std::unique_ptr<ExComCombinationActivityNormalPassRewardTabByDay>
ExComCombinationActivityNormalPassRewardTabByDay::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityNormalPassRewardTabByDay>();
}

void ExComCombinationActivityNormalPassRewardTabByDay::SetExCom(std::shared_ptr<ZarnetCombinationActivity> activity,
                                                                Callback onRefreshCallBack) {
    // SetPassReward reads curActivity, so the activity must be stored before that call.
    curActivity = std::move(activity);
    onRefreshed = std::move(onRefreshCallBack);
    SetPassReward();
}

void ExComCombinationActivityNormalPassRewardTabByDay::SetPassReward() {
    const CombinationActivityConfig* config = curActivity ? curActivity->Config() : nullptr;
    if (config) {
        if (image_Banner) image_Banner->SetSprite(SpriteAtlasHelper::Instance().GetSprite(config->Banner));
        if (recTrans_RoleRoot) {
            // SetExCom can run more than once, so the earlier figure goes first; otherwise figures
            // would pile up under the root. Only child 0 is removed, which relies on the root
            // holding nothing but the figure.
            if (recTrans_RoleRoot->childCount() > 0) engine::DestroyNow(recTrans_RoleRoot->GetChild(0)->gameObject());
            const std::string path =
                CharacterManager::Instance().GetPlayerCharacterPrefabPath(config->RoleID, true, false, false, nullptr);
            if (engine::SceneObject* figure = RoleModelStage::PlaceTemplate(recTrans_RoleRoot.get(), path))
                if (engine::SkeletonPlayer* skeleton = RoleModelStage::Skeleton(figure)) {
                    skeleton->Initialize(false);
                    // A skeleton without "idle2" falls back to "idle".
                    skeleton->SetAnimation(0, skeleton->HasAnimation("idle2") ? "idle2" : "idle", true);
                }
        }
        // The two tests are exact opposites, so one title shows at a time: IsBack 1 shows the
        // return title, 0 the ordinary one.
        ExComParts::Show(recTrans_ReturnTitle, config->IsBack > 0);
        ExComParts::Show(recTrans_Title, config->IsBack < 1);
    }
    StopPassRewardCor();
}

void ExComCombinationActivityNormalPassRewardTabByDay::RefreshPassReward() {
    const PassRewardByPool* pass = Pass();
    if (!pass) return;
    ShowBuyButtons();
    // Calling a copy keeps the function alive even if the callback sets a new onRefreshed while it
    // runs.
    if (Callback action = onRefreshed) action();
    const int curLevel = curActivity->GetCurPassRewardLevel();
    FillList(static_cast<int>(pass->poolPassRewardList.size()));
    if (loop_List) loop_List->SetIsDragable(true);
    CheckCanClaimAni(curLevel);
}

std::pair<int, int> ExComCombinationActivityNormalPassRewardTabByDay::HintRange() const {
    const PassRewardByPool* pass = Pass();
    // A pool of 30 rows gives {0, 30}; without a pass the range is {0, 0}.
    return {0, pass ? static_cast<int>(pass->poolPassRewardList.size()) : 0};
}

void ExComCombinationActivityNormalPassRewardTabByDay::Position(int curLevel, int index) {
    // A negative index means no particular row was asked for, and the list goes to the row of the
    // current level. Levels count from 1 and cells from 0, so level 5 scrolls to cell 4, while
    // level 0 is held at cell 0.
    loop_List->SrollToCell(index < 0 ? std::max(0, curLevel - 1) : index, -1);
}

bool ExComCombinationActivityNormalPassRewardTabByDay::ShowCell(int row, std::function<void()> callBack) {
    auto* cell = dynamic_cast<ElementCombinationActivityNormalPassRewardsItemByDay*>(
        RondixTemplateSource::GetBindElementScript(loop_List.get(), row));
    // When the list has no element of this type bound for the row, callBack is dropped without
    // being run, and false tells the caller so.
    if (!cell) return false;
    cell->Show(std::move(callBack));
    return true;
}

void ExComCombinationActivityNormalPassRewardTabByDay::OnClaimPassReward(int index) {
    PassRewardByPool* pass = Pass();
    const PoolPassReward* row = pass ? pass->GetPoolPassReward(index) : nullptr;
    if (!row) return;
    PassRewardItems sum;
    PassRewardItems claimed;
    if (!row->freeClaimed) {
        pass->ClaimAllRewards(row, true, -1, claimed, index, index + 1);
        AddPassRewardItems(sum, claimed);
    }
    // The paid part is tried even when the tier has not been bought; what decides the next step is
    // whether anything reached the sum.
    if (!row->IsVipClaim(0)) {
        pass->ClaimAllRewards(row, false, 0, claimed, index, index + 1);
        AddPassRewardItems(sum, claimed);
    }
    if (!sum.empty()) {
        // The values are gathered now and captured by copy, so the report needs neither the row
        // nor this tab when it is sent. A row without a config reports ID 0.
        const DotArgs args{row->Config() ? row->Config()->ID : 0, 0, ConfigId()};
        // Credited beside the claim marks, so one save pass holds both.
        ItemManager::Instance().ClaimAward(sum, [args](const ItemManager::ItemCountDic& granted) {
            SDKHelper::ItemCounts added(granted.begin(), granted.end());
            SDKHelper::Instance().Dot(DotID::CombinationActivityPassRewardClaim, nullptr, &added, args);
        });
        RefreshPassReward();
        return;
    }
    // Reached only with an empty sum. A row with nothing left to give does nothing once the tier
    // is bought.
    if (!pass->IsVipPurchased(0)) OpenRewardPreview(0);
}
