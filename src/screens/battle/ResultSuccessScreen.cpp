/*
 * Fills a victory screen's reward list from `rewardDict` and leaves the screen once the reward
 * flights have landed. `FindVictoryNodes` has to run first, since the other steps skip a list that
 * was not found. `ArmRewardList` then makes new cells call back into `OnRefreshReward`, and
 * `RefillRewards` takes the row count from the dictionary as it stands at that moment. The pending
 * exit is held by its key in `exitDelay_`.
 */
#include "screens/battle/ResultSuccessScreen.h"

#include <memory>

#include "data/items/IconSprites.h"
#include "framework/TimeTools.h"
#include "screens/battle/ElementResultSuccessReward.h"
#include "screens/battle/ResultScreenParts.h"
#include "ui/widgets/ExComParts.h"

// The delayed exit captures this screen, so it must not outlive it.
ResultSuccessScreen::~ResultSuccessScreen() { CancelExit(); }

void ResultSuccessScreen::FindVictoryNodes() {
    engine::Transform* root = RootAniTrans();
    openAni = root ? root->gameObject()->GetComponent<engine::Animator>() : nullptr;
    recTrans_PlayerPrefab = ExComParts::ChildRect(root, "Image_Award/Image_win/Image_win7/_PlayerPrefab");
    image_win_title = ExComParts::Child<engine::Image>(root, "Image_Award/Image_win/Image_win_title");
    text_ExtraCoin = ExComParts::Child<engine::Text>(root, "Image_Award/Text_ExtraCoin");
    recTrans_Image_jiangli = ExComParts::ChildRect(root, "_Image_jiangli");
    image_jianglititle = ExComParts::Child<engine::Image>(root, "_Image_jiangli/_Image_jianglititle");
    loop_RewardList = ExComParts::Child<RondixVerticalRect>(root, "_Image_jiangli/RewardList");
    button_Sure = ExComParts::Child<engine::Button>(root, "Layout/Button_Sure");
}

void ResultSuccessScreen::ArmRewardList() {
    if (loop_RewardList && loop_RewardList->templateSource)
        loop_RewardList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementResultSuccessReward>();
            cell->refreshItem = [this](ElementResultSuccessReward* c, int row) { OnRefreshReward(c, row); };
            return cell;
        };
}

void ResultSuccessScreen::RefillRewards() {
    if (!loop_RewardList) return;
    loop_RewardList->ClearCells();
    // The count has to be set before the refill, which starts again at row 0.
    loop_RewardList->totalCount = static_cast<int>(rewardDict.size());
    loop_RewardList->RefillCells(0);
}

void ResultSuccessScreen::SetTitles() {
    IconSprites::SetByLang(image_jianglititle.get(), "Win_BG007");
    IconSprites::SetByLang(image_win_title.get(), "Win_BG005");
}

void ResultSuccessScreen::OnRefreshReward(ElementResultSuccessReward* cell, int index) {
    ResultScreenParts::FillRewardRow(cell, rewardDict, index);
}

int ResultSuccessScreen::FlyThenExit() {
    const int flown = ResultScreenParts::FlyAll(loop_RewardList.get(), rewardDict);
    // The result is 1 + the flights started, so 1 means none: three flights give 4 and take the
    // delayed way.
    if (flown <= 1) {
        OnClickExit();
        return flown;
    }
    exitDelay_ = TimeTools::DelayPlayFunction(ResultScreenParts::FlightTime(), [this] {
        // Cleared before leaving, so that a later `CancelExit` does not stop a key that has
        // already fired.
        exitDelay_ = 0;
        OnClickExit();
    });
    return flown;
}

void ResultSuccessScreen::CancelExit() {
    if (exitDelay_ != 0) TimeTools::StopDelayPlayFunc(exitDelay_);
    exitDelay_ = 0;
}
