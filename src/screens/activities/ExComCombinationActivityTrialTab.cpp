/*
 * Presents the activity's trial, lets its reward be claimed and starts its battle. SetExCom stores
 * the activity and calls SetTrial, which draws the role and the texts and hooks up the buttons;
 * RefreshTrial then draws what depends on the trial's state, namely the buttons, the received mark
 * and the reward rows. Trial() reads the record from curActivity anew at each use, and its users
 * test it for null. Claims and battles finish through callbacks that may run after the tab has
 * gone, so these carry their own copies of what they need.
 */
#include "screens/activities/ExComCombinationActivityTrialTab.h"

#include <map>
#include <string>

#include "battle/level/BattleLevelData.h"
#include "battle/level/BattleLevelDataDefaults.h"
#include "battle/modes/trial/TrialBattleRunner.h"
#include "config/CombinationActivityConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/TrialLevelCharacterPoolConfig.h"
#include "config/TrialLevelConfig.h"
#include "config/UICombinationActivityMainToggleName.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/ResPath.h"
#include "data/activities/TrialLevel.h"
#include "data/activities/TrialLevelManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "framework/Formula.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "screens/activities/ActivityRoleModel.h"
#include "ui/widgets/ExComParts.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

using ExComParts::OnClick;

namespace {

constexpr const char* Owner = "ExComCombinationActivityTrialTab";

/// The featured role of a trial: the first team's role at site 0, or 0.
int FeaturedRole(const TrialLevelConfig& config) {
    // Tested before element 0 is read. An empty list, a team without a config and a team with no
    // role at site 0 all end in 0.
    if (config.CharacterConfigList.empty()) return 0;
    const TrialLevelCharacterPoolConfig* team =
        Formula::GetConfig(TrialLevelCharacterPoolConfig::ConfigDic(), config.CharacterConfigList[0]);
    const int* role = team ? team->RoleId.TryGet(0) : nullptr;
    return role ? *role : 0;
}

bool IsListed(const ZarnetCombinationActivity& activity) {
    // Compares addresses, not IDs, so another object made for the same activity does not count as
    // this one.
    for (const auto& listed : ZarnetActivityManager::Instance().CombinationActivityList())
        if (listed.get() == &activity) return true;
    return false;
}

}  // namespace

ExComCombinationActivityTrialTab::ExComCombinationActivityTrialTab(engine::UiRect* root) : recTrans(root) {
    image_Bg = ExComParts::Child<engine::Image>(root, "Image_Bg");
    image_Type = ExComParts::Child<engine::Image>(root, "Image_Type");
    text_Type = ExComParts::Child<engine::Text>(root, "Text_Type");
    text_Name = ExComParts::Child<engine::Text>(root, "Text_Name");
    recTrans_RolePivot = ExComParts::ChildRect(root, "_RolePivot");
    button_Info = ExComParts::Child<engine::Button>(root, "Button_Info");
    button_RoleInfo = ExComParts::Child<engine::Button>(root, "Button_RoleInfo");
    rewardList.Bind<ElementCombinationActivityTrialReward>(root, "RewardList", false);
    recTrans_Received = ExComParts::ChildRect(root, "_Received");
    button_Challenge = ExComParts::Child<engine::Button>(root, "Button_Challenge");
    button_Claim = ExComParts::Child<engine::Button>(root, "Button_Claim");
}

ExComCombinationActivityTrialTab::~ExComCombinationActivityTrialTab() {
    // Some of the handlers set in SetTrial capture this, so they are cleared in case a button
    // outlives the tab.
    for (const engine::Ref<engine::Button>& button : {button_Info, button_RoleInfo, button_Challenge, button_Claim})
        if (button) button->onClick().RemoveAllListeners();
}

std::unique_ptr<ExComCombinationActivityTrialTab> ExComCombinationActivityTrialTab::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityTrialTab>();
}

TrialLevel* ExComCombinationActivityTrialTab::Trial() const {
    return curActivity ? curActivity->FuncTrial() : nullptr;
}

int ExComCombinationActivityTrialTab::ConfigId() const {
    const CombinationActivityConfig* config = curActivity ? curActivity->Config() : nullptr;
    // The 0 for a missing config goes into the reported events as it is.
    return config ? config->ID : 0;
}

void ExComCombinationActivityTrialTab::SetExCom(std::shared_ptr<ZarnetCombinationActivity> activity,
                                                std::function<void()> onRefreshCallBack) {
    curActivity = std::move(activity);
    onRefreshed = std::move(onRefreshCallBack);
    SetTrial();
}

void ExComCombinationActivityTrialTab::SetTrial() {
    const TrialLevel* trial = Trial();
    const TrialLevelConfig* config = trial ? trial->Config() : nullptr;
    // Returns before anything is drawn or hooked up, so the page stays as it was.
    if (!config) {
        Log::Error(std::string(Owner) + ": the activity has no trial to show", LogColor::red);
        return;
    }
    // Must come before the drawing below: the figure, name, type and role button all depend on
    // roleId.
    roleId = FeaturedRole(*config);
    if (image_Bg) image_Bg->SetSprite(SpriteAtlasHelper::Instance().GetSprite(config->Bg));
    ActivityRoleModel::Place(recTrans_RolePivot.get(),
                             CharacterManager::Instance().GetPlayerCharacterPrefabPath(roleId, true, false, false),
                             "idle");
    const PlayerCharacterConfig* role = CharacterManager::Instance().GetRoleConfig(roleId, -1);
    if (text_Name) text_Name->SetText(role ? Formula::GetLanguage(role->Name) : std::string());
    // LocateTP picks both the picture and the text. A value of 3 gives the sprite named
    // TypeSpritePrefix followed by "3" and the language entry TypeTextBase + 3, so sprites and
    // entries have to be numbered alike.
    if (role && image_Type)
        image_Type->SetSprite(
            SpriteAtlasHelper::Instance().GetSprite(TypeSpritePrefix + std::to_string(role->LocateTP)));
    if (role && text_Type) text_Type->SetText(Formula::GetLanguage(TypeTextBase + role->LocateTP));

    // A local copy lets the role button's handler capture the number alone, without reaching
    // through this.
    const int featured = roleId;
    OnClick(button_Info, [] { UIManager::Instance().ShowOrLog(TipsPop, Owner, {TipsKind}); });
    OnClick(button_RoleInfo, [featured] {
        const char* path = CharacterManager::Instance().CanSkillEvolution(featured)
                               ? ResPath::UI::UIADVANCEDROLELEVELCHILD
                               : ResPath::UI::UIROLELEVELCHILD;
        UIManager::Instance().ShowOrLog(path, Owner, {featured, true});
    });
    OnClick(button_Claim, [this] { OnClickClaim(); });
    OnClick(button_Challenge, [this] { OnClickChallenge(); });
}

void ExComCombinationActivityTrialTab::OnClickTrial(bool isOk) {
    ExComParts::Show(recTrans, isOk);
    // SetTrial does not draw the claim state, so opening the page is what brings the buttons up to
    // date; hiding it needs no redraw.
    if (isOk) RefreshTrial();
}

void ExComCombinationActivityTrialTab::RefreshTrial() {
    const TrialLevel* trial = Trial();
    const TrialLevelConfig* config = trial ? trial->Config() : nullptr;
    if (!config) return;
    // An unclaimed reward takes precedence over a new battle. If the trial can be fought while a
    // reward waits, only the claim button shows, and the challenge button returns after the claim.
    const bool unclaimed = trial->HasRewardUnClaim();
    ExComParts::Show(recTrans_Received, trial->HasClaimedAll());
    ExComParts::Show(button_Claim, unclaimed);
    ExComParts::Show(button_Challenge, trial->CanBattle() && !unclaimed);
    // A copy is called, so the function stays alive even if the callback replaces onRefreshed.
    if (std::function<void()> then = onRefreshed) then();
    std::vector<PassPopRewardList::Row> rows;
    for (const auto& [id, count] : config->Reward) rows.push_back({id, "x" + Formula::FormatNumber(count)});
    rewardList.Show(std::move(rows), false);
}

void ExComCombinationActivityTrialTab::OnClickClaim() {
    TrialLevel* trial = Trial();
    const TrialLevelConfig* config = trial ? trial->Config() : nullptr;
    // The state is tested again at the click instead of relying on the button having been hidden
    // in time.
    if (!config || !trial->HasRewardUnClaim()) return;
    // Counted before the reward is credited (in this same call) and shown, so one save pass
    // holds both and leaving the game while the reward is on screen cannot claim it twice.
    trial->ClaimReward();
    // Redraws at once from the new claim state, without waiting for the reward callback.
    RefreshTrial();
    ItemManager::ItemCountDic reward;
    for (const auto& [id, count] : config->Reward) ItemManager::AddCount(reward, id, count);
    // Read now because the callback below may run when the tab, and with it curActivity, no longer
    // exists.
    const int configId = ConfigId();
    ItemManager::Instance().ClaimAward(
        reward, [this, configId, alive = std::weak_ptr<char>(alive_)](const ItemManager::ItemCountDic& granted) {
            const SDKHelper::ItemCounts added(granted.begin(), granted.end());
            SDKHelper::Instance().Dot(DotID::TrialBattleSuccessReward, nullptr, &added, {configId});
            // The weak pointer expires with the tab. The event above is reported either way, but
            // this may be used only after the lock has succeeded.
            if (alive.lock()) RefreshTrial();
        });
}

void ExComCombinationActivityTrialTab::DotBattle(int dotId, const BattleLevelData& data, int configId) {
    // Sites without a role are left out: with roles at sites 0 and 2 and nothing at site 1, the
    // map holds 0 and 2, and the attack total is taken over those two.
    std::map<int, RoleInfo> line;
    for (const auto& [site, role] : data.battleCharacterSiteToRole)
        if (role) line.emplace(site, *role);
    const std::int64_t attack = CharacterManager::Instance().GetTotalBattleAttackOnSite(line);
    SDKHelper::Instance().Dot(static_cast<DotID>(dotId), {data.levelId, attack, configId});
}

void ExComCombinationActivityTrialTab::OnClickChallenge() {
    const TrialLevel* trial = Trial();
    if (!trial || !curActivity) return;
    const int configId = ConfigId();
    // Builds one reporting callback for each event ID. It captures two plain values and calls a
    // static method, so it works even after the tab has been destroyed.
    auto dot = [configId](DotID id) {
        return [configId, id](BattleLevelData& data) { DotBattle(static_cast<int>(id), data, configId); };
    };
    // Passed twice below, so failing a battle and leaving it are reported as the same event.
    const BattleLevelData::Callback onFailOrExit = dot(DotID::TrialBattleFailedLevel);
    // The activity may be gone by the chain's end: hold it, and reopen its screen only while
    // it is still listed and running.
    const std::shared_ptr<ZarnetCombinationActivity> activity = curActivity;
    // Only the ID goes into the end callback. The record is looked up again there, because the
    // pointer read above might not last through the battle.
    const int trialId = trial->id;
    TrialBattleRunner::Instance().DoBattle(
        trialId, dot(DotID::TrialBattleEnterLevel), dot(DotID::TrialBattleSuccessLevel), onFailOrExit, onFailOrExit,
        [activity, trialId](BattleLevelData& data) {
            // The trial counts as completed only if its record still exists and the battle was
            // won; the return to the menu below happens in either case.
            if (TrialLevel* record = TrialLevelManager::Instance().GetRecord(trialId); record && data.battleResult)
                record->CompleteLevel();
            // The battle closed the menus: bring them back under the activity, so that
            // closing it leads home.
            BattleLevelDataDefaults::CloseToMenu();
            const CombinationActivityConfig* config = activity->Config();
            // The menus have already been closed by this point, so leaving here skips only the
            // reopening of the activity's screen.
            if (!config || !IsListed(*activity) || !activity->IsActive()) return;
            UIManager::Instance().ShowFromRow(
                config->UI, Owner, {activity, static_cast<int>(UICombinationActivityMainToggleName::toggle_Trial)});
        });
}
