/*
 * Binds one activity to a button and keeps its icon, name, red dot and countdown current. SetExCom
 * stores the activity, registers the handlers and paints once; from then on events repaint through
 * SetCombinationActivityBtn, while the frame handler alone writes the countdown. The config row is
 * fetched anew on each use rather than stored. Handlers stay registered until CloseExCom, so call
 * that before binding the button again.
 */
#include "screens/menu/ExComButton_CombinationActivity.h"

#include <algorithm>
#include <string>

#include "config/CombinationActivityConfig.h"
#include "data/account/AccountManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "ui/widgets/ExComParts.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

ExComButton_CombinationActivity::ExComButton_CombinationActivity(engine::UiRect* root)
    : ExComDockButton(root, "Img_CombinationActivity/_redCombinationActivity") {
    img_CombinationActivity = ExComParts::Child<engine::Image>(root, "Img_CombinationActivity");
    text_CombinationActivity = ExComParts::Child<engine::Text>(root, "Img_CombinationActivity/Text_CombinationActivity");
    text_CombinationActivityTimer =
        ExComParts::Child<engine::Text>(root, "Img_CombinationActivity/Text_CombinationActivityTimer");
}

std::unique_ptr<ExComButton_CombinationActivity> ExComButton_CombinationActivity::CreateInstance() {
    return ExComParts::Create<ExComButton_CombinationActivity>();
}

void ExComButton_CombinationActivity::SetExCom(const Arg& activity) {
    // The cast gives null for an activity of another kind, which is why every later use checks
    // curActivity first.
    curActivity = std::dynamic_pointer_cast<ZarnetCombinationActivity>(activity);
    ListenClick("CombinationActivityEntryIcon", AssetsName,
                [this] {
                    // Evaluated at the tap, so the report carries the row the activity has then;
                    // without a row it carries an empty string.
                    const CombinationActivityConfig* row = curActivity ? curActivity->Config() : nullptr;
                    return row ? std::to_string(row->ID) : std::string();
                },
                [this] { OnClicked(); });
    ZarnetActivityManager& activities = ZarnetActivityManager::Instance();
    ListenFrame([this] { Tick(); });
    Listen(AccountManager::Instance().OnNewDay, [this] { SetCombinationActivityBtn(); });
    Listen(activities.OnActivityDataListChanged, [this] { SetCombinationActivityBtn(); });
    Listen(activities.OnActivityStateChanged, [this](ZarnetActivity& changed) {
        // Compares addresses, so only the very object bound here triggers a repaint, not another
        // one with equal data.
        if (&changed == curActivity.get()) SetCombinationActivityBtn();
    });
    ListenLanguage([this] { SetName(); });
    SetCombinationActivityBtn();
    SetName();
}

void ExComButton_CombinationActivity::Refresh() {
    SetCombinationActivityBtn();
    SetName();
}

void ExComButton_CombinationActivity::SetCombinationActivityBtn() {
    if (!curActivity) return;
    // Set before the row is looked up: the dot follows the activity even when its config row is
    // missing.
    ShowRed(curActivity->HasRewardUnClaim());
    SetName();
    const CombinationActivityConfig* row = curActivity->Config();
    if (row && img_CombinationActivity)
        img_CombinationActivity->SetOverrideSprite(SpriteAtlasHelper::Instance().GetSprite(row->Icon));
}

void ExComButton_CombinationActivity::SetName() {
    const CombinationActivityConfig* row = curActivity ? curActivity->Config() : nullptr;
    if (row) SetText(text_CombinationActivity, Formula::GetLanguage(row->Name));
}

void ExComButton_CombinationActivity::Tick() {
    if (!curActivity) return;
    // An end time already past would give a negative span, so an activity that ended 100 seconds
    // ago shows as 0.
    const std::int64_t remaining = std::max<std::int64_t>(curActivity->endTime - TimeTools::GetTimeStamp(), 0);
    SetText(text_CombinationActivityTimer, TimeTools::GetTimeWithFreeFormat1_Second(remaining));
}

void ExComButton_CombinationActivity::OnClicked() {
    const CombinationActivityConfig* row = curActivity ? curActivity->Config() : nullptr;
    // The base has already reported the tap by now; a missing row only stops the screen from
    // opening.
    if (!row) return;
    // The row may come from a remote override: its path only names a registered screen.
    UIManager::Instance().ShowFromRow(row->UI, "ExComButton_CombinationActivity",
                                      {curActivity});
}
