/*
 * Settles a won stage inside OnShow and then waits for a single choice. OnShow builds rewardDict,
 * raises its coins and credits it through AddResouce; a doubling credits the same dictionary
 * again, so it must stay unchanged between the show and the choice. Every choice handler tests
 * chosen_, which Fly sets, so the first choice is the only one that counts. Two delayed calls can
 * be pending, the tutorial start and the exit, and CancelDelays drops both on show, on close and
 * on destruction.
 */
#include "screens/battle/UIMainResultSuccess.h"

#include <cmath>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "config/ComBuffTP.h"
#include "config/Configs.h"
#include "config/ItemConfig.h"
#include "data/CommonData.h"
#include "data/account/BuffManager.h"
#include "data/account/GuideManager.h"
#include "data/offers/PiggyBankManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/progression/MainLevelManager.h"
#include "data/roles/CharacterManager.h"
#include "engine/math/FloatMath.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/DOT_ClaimWay.h"
#include "platform/SDKHelper.h"
#include "screens/battle/ResultScreenParts.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/HudState.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;

namespace {

constexpr const char* WinSound = "bg_Win";
constexpr const char* ShowState = "Anim_ResultSuccess";
constexpr const char* CloseState = "Empty";

template <class T>
void Shown(const engine::Ref<T>& part, bool on) {
    ExComParts::Show(part, on);
}

void Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

/// A screen that cannot open is only logged, so leaving never takes the game down.
void OpenScreen(const std::string& path) {
    UIManager::Instance().ShowOrLog(path, "UIMainResultSuccess");
}

// Gives 0 when no battle is loaded. The choice handlers call this again for their statistics, so
// the battle data has to outlive the show.
int StageId() {
    const auto& data = SGameManager::Instance().battleLevelData;
    return data ? data->levelId : 0;
}

// Copies the roles out of the battle by site and skips empty sites. Without a battle the total is
// taken over an empty map.
std::int64_t LineUpAttack() {
    std::map<int, RoleInfo> roles;
    if (const auto& data = SGameManager::Instance().battleLevelData)
        for (const auto& [site, role] : data->battleCharacterSiteToRole)
            if (role) roles.emplace(site, *role);
    return CharacterManager::Instance().GetTotalBattleAttackOnSite(roles);
}

}  // namespace

// The delayed tutorial call captures this object, so it has to be stopped before the object goes.
UIMainResultSuccess::~UIMainResultSuccess() { CancelDelays(); }

void UIMainResultSuccess::SetUIType() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
}

void UIMainResultSuccess::FindMember() {
    SetUIType();
    // Must come before the check below: the reward list and the sure button are tested there but
    // not looked up in this method.
    FindVictoryNodes();
    engine::Transform* root = RootAniTrans();
    exCom_VideoBtn01 = ExComParts::Wrap<ExComVideoBtn01>(root, "Layout/ExCom_VideoBtn01");
    button_FreeDouble = ExComParts::Child<engine::Button>(root, "Layout/Button_FreeDouble");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, "Layout/ExCom_DiamondBtn");
    if (!loop_RewardList || !button_Sure || !button_FreeDouble || !exCom_VideoBtn01 || !exCom_DiamondBtn)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIMainResultSuccess::OnAwake() {
    SetIsAdaptAnchors(true);
    if (button_FreeDouble) button_FreeDouble->onClick().AddListener(this, &UIMainResultSuccess::OnClickDoubleFree);
    if (button_Sure) button_Sure->onClick().AddListener(this, &UIMainResultSuccess::OnClickSure);
    ArmRewardList();
}

void UIMainResultSuccess::OnShow(const ShowArgs&) {
    // The same object serves every win. A delay left from the last show would fire into this one,
    // and a chosen_ still set would make all the choice handlers return at once.
    CancelDelays();
    chosen_ = false;
    // Nothing to book or pay out without the battle it reports.
    if (!SGameManager::Instance().battleLevelData) {
        Log::Error("UIMainResultSuccess: opened without a main battle", LogColor::red);
        return;
    }
    const int id = StageId();
    const CommonData& common = CommonData::Current();
    SGameManager& game = SGameManager::Instance();

    if (exCom_VideoBtn01)
        exCom_VideoBtn01->SetExCom(AD_Placement::MainBattleSuccessReward,
                                   [this](bool ok, const std::any& extra) { VideoEnd(ok, extra); });
    // Read once, so that the top bar, the choices on offer and the diamond button agree within one
    // show.
    const bool tutorialDone = GuideManager::Instance().IsSaveGuide(DoubleGuideID);
    OpenScreen(HudPath);
    HudState::Send({HudAnchor::MiddleCenter, tutorialDone, ItemManager::COIN, ItemManager::BRICK, ItemManager::DIAMONDS,
                    ItemManager::WOOD});

    // The id comes from the battle, not from the level manager, whose current stage moves on here:
    // after a win of 100004 it is 100005. The config below is therefore still that of the stage
    // just won.
    MainLevelManager::Instance().FinishLevel(id);
    curStage = Formula::GetConfig(Configs::StageConfigDict(), id);

    PiggyBankManager& bank = PiggyBankManager::Instance();
    if (bank.HasCurPhase()) {
        // Sampled before the progress is added, so the flag tells whether the bank was full before
        // this win. What this win adds can show in the flag on a later win at the earliest.
        bank.IsPopFull = bank.IsFull();
        bank.AddProgress(-1);
    }
    bank.IsPop = true;

    SetChoicesEnabled(true);
    // Three cases. With the tutorial saved, the advert and the diamonds are offered. Unsaved at
    // 100004, the reward can only be taken as it is. Unsaved at 100005, the free doubling and the
    // diamonds are offered, and the tutorial starts 1.5 seconds later.
    if (tutorialDone) {
        Shown(button_FreeDouble, false);
        if (exCom_VideoBtn01) exCom_VideoBtn01->SetActive(true);
        if (exCom_DiamondBtn) exCom_DiamondBtn->SetActive(true);
    } else if (id < FreeDoubleFromStage) {
        Shown(button_FreeDouble, false);
        if (exCom_VideoBtn01) exCom_VideoBtn01->SetActive(false);
        if (exCom_DiamondBtn) exCom_DiamondBtn->SetActive(false);
    } else {
        Shown(button_FreeDouble, true);
        if (exCom_VideoBtn01) exCom_VideoBtn01->SetActive(false);
        if (exCom_DiamondBtn) exCom_DiamondBtn->SetActive(true);
        guideDelay_ = TimeTools::DelayPlayFunction(DoubleGuideDelay, [this] { StartDoubleGuide(); });
    }

    AudioManager::Instance()->PlaySoloSE(WinSound, 1);
    if (openAni) openAni->Play(ShowState);

    // Emptied first because the dictionary still holds the last win's reward.
    rewardDict.clear();
    if (const auto* reward = game.Reward()) {
        ItemManager::ItemCountDic stage;
        for (const auto& [item, count] : *reward) stage.Set(item, static_cast<int>(count));
        ItemManager::Instance().SplitAward(stage, 1, rewardDict, true);
    }
    // The pointer leads into the dictionary, so the coins are raised in place, and a reward
    // without coins gets none from the bonus. With 200 coins and rates of 0.2 and 0.1 the entry
    // becomes 200 + 60 = 260. This has to precede RefillRewards and AddResouce, so that the row,
    // the credit and a later doubling all use the raised number.
    if (int* coins = rewardDict.TryGet(ItemManager::COIN)) {
        const float rate = BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::BATTLE_MAIN_UP)) +
                           game.SuccessCoinPre();
        *coins += engine::FloatMath::RoundToInt(rate * static_cast<float>(*coins));
    }

    // A removal below zero removes nothing: only a removal that happened is reported.
    const int cost = curStage ? curStage->Cost : 0;
    ItemManager& items = ItemManager::Instance();
    // Decided before the removal, because the stock afterwards no longer tells whether the cost
    // was covered. With 50 stamina and a cost of 5, 45 remain and the removal is reported; with 3
    // stamina nothing is taken or reported.
    const bool paid = items.Physical() >= cost;
    items.ChangeItem(ItemManager::PHYSICAL, -cost);
    if (paid) SDKHelper::Instance().Dot(DotID::DelItem, {ItemManager::PHYSICAL, cost, DotID::MainBattleSuccessLevel});
    SDKHelper::Instance().Dot(DotID::MainBattleSuccessLevel, {id, LineUpAttack()});

    // The field and the label keep their values between shows, so the case without coins has to
    // reset both.
    if (game.ExtraCoin() < 1) {
        extraCoin = 0;
        Shown(text_ExtraCoin, false);
    } else {
        // The battle's own rate applies here but not the buff used above: 50 coins at a rate of
        // 0.1 give 1.1 x 50 = 55. They are credited on their own and never enter rewardDict, which
        // keeps them out of a doubling.
        extraCoin = engine::FloatMath::RoundToInt((game.SuccessCoinPre() + 1) * static_cast<float>(game.ExtraCoin()));
        Shown(text_ExtraCoin, true);
        if (text_ExtraCoin) text_ExtraCoin->SetText(Formula::FormatNumber(extraCoin));
        ItemManager::Instance().AddItem(ItemManager::COIN, extraCoin);
        SDKHelper::Instance().Dot(DotID::GetItem, {ItemManager::COIN, extraCoin, DotID::MainBattleSuccessLevel});
    }

    ShowLineUp();
    // The rows are filled before the reward is credited, because a row marks an item the player
    // has never owned. Crediting first would lose that mark.
    RefillRewards();
    AddResouce(true);
    SetTitles();
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            common.SkipAdsDiamondCost,
            [this](bool success, const std::any& arg) { OnPurchasedByDiamondCallBack(success, arg); }, {},
            tutorialDone);
}

void UIMainResultSuccess::OnClose() {
    // A pending tutorial would point at a closed screen, a pending exit would leave twice.
    CancelDelays();
    if (exCom_VideoBtn01) exCom_VideoBtn01->CloseExCom();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    if (openAni) openAni->Play(CloseState);
    ReleaseLineUp();
}

// Can be called at any time and repeatedly: a key of 0 means that no tutorial start is pending.
void UIMainResultSuccess::CancelDelays() {
    if (guideDelay_ != 0) TimeTools::StopDelayPlayFunc(guideDelay_);
    guideDelay_ = 0;
    CancelExit();
}

void UIMainResultSuccess::StartDoubleGuide() {
    // The delay has fired, so its key is dropped before anything else and CancelDelays won't stop
    // a call that is already over.
    guideDelay_ = 0;
    if (!IsShowing() || chosen_) return;
    GuideManager::Instance().StartGuide(DoubleGuideID);
}

void UIMainResultSuccess::ShowLineUp() {
    ResultScreenParts::ShowLineUp(recTrans_PlayerPrefab.get(), CharacterManager::Instance().Data().BattleRoleDic);
}

void UIMainResultSuccess::ReleaseLineUp() { ResultScreenParts::ReleaseLineUp(recTrans_PlayerPrefab.get()); }

// The flag only selects the source named in the statistics; the amounts are the same for the first
// credit and for the doubling.
void UIMainResultSuccess::AddResouce(bool isStart) {
    const DotID from = isStart ? DotID::MainBattleSuccessLevel : DotID::MainBattleSuccessReward;
    for (const auto& [item, count] : rewardDict) {
        ItemManager::Instance().ChangeItem(item, count, false);
        SDKHelper::Instance().Dot(DotID::GetItem, {item, count, from});
    }
}

void UIMainResultSuccess::SetChoicesEnabled(bool on) {
    Interactable(button_FreeDouble, on);
    Interactable(button_Sure, on);
    if (exCom_VideoBtn01) exCom_VideoBtn01->SetEnable(on);
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetEnable(on);
}

// Credits nothing, since OnShow has already paid the plain reward.
void UIMainResultSuccess::OnClickSure() {
    if (chosen_) return;
    Fly();
    SDKHelper::Instance().Dot(DotID::MainBattleSuccessReward, {StageId(), static_cast<int>(DOT_ClaimWay::Normal)});
}

// Does not test chosen_ itself, so each caller must do so first or the reward would be credited
// once more.
void UIMainResultSuccess::Double(int way) {
    AddResouce(false);
    Fly();
    SDKHelper::Instance().Dot(DotID::MainBattleSuccessReward, {StageId(), way});
}

void UIMainResultSuccess::OnClickDoubleFree() {
    // The free doubling is reported with the same claim way as a watched advert.
    if (!chosen_) Double(static_cast<int>(DOT_ClaimWay::Video));
}

void UIMainResultSuccess::VideoEnd(bool ok, const std::any&) {
    // An advert that fails leaves chosen_ unset, so the player can still pick any choice on offer.
    if (ok && !chosen_) Double(static_cast<int>(DOT_ClaimWay::Video));
}

void UIMainResultSuccess::OnPurchasedByDiamondCallBack(bool success, const std::any&) {
    if (!success || chosen_) return;
    Double(static_cast<int>(DOT_ClaimWay::Diamond));
    SDKHelper::Instance().Dot(DotID::DelItem, {ItemManager::DIAMONDS, CommonData::Current().SkipAdsDiamondCost,
                                               DotID::MainBattleSuccessReward});
}

void UIMainResultSuccess::Fly() {
    // Set before the flights start, because FlyThenExit can leave the screen before it returns
    // when nothing flies. The callers' statistics then go out after the exit.
    chosen_ = true;
    SetChoicesEnabled(false);
    _FlyNum = FlyThenExit();
}

// Closes the top bar as well as the screen and selects the home tab. The cloud save is requested
// last, when the rewards of the win and of the choice are already credited.
void UIMainResultSuccess::OnClickExit() {
    UIManager& screens = UIManager::Instance();
    screens.Close(Path, false, true);
    screens.Close(HudPath, false, true);
    MsgArgs tab(MsgArgs::Array{MainMenuBtsTP::Board});
    MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &tab);
    OpenScreen(MainMenuBtnsPath);
    LocalAndCloudMgr::Instance().SetCloudSave();
}
