/*
 * Lays out an activity's draw tab and carries a draw press from payment to reveal. SetExCom stores
 * the activity and callbacks and then builds the static parts, while the pity counters and costs
 * wait for RefreshGacha, which runs when the tab is toggled on and when a reveal ends. A press is
 * checked, settled and only then revealed, so the animation has no say in what the player
 * receives. The config row is looked up from curActivity at each use, so nothing works before
 * SetExCom has bound one.
 */
#include "screens/activities/ExComCombinationActivityNormalGachaTab.h"

#include <algorithm>
#include <string>

#include "config/ActivityGachaConfig.h"
#include "config/CombinationActivityConfig.h"
#include "config/DropItemConfig.h"
#include "config/GachaByTotalTimesConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/ResPath.h"
#include "data/activities/GachaByTotalTimes.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "ui/widgets/ExComParts.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

using ExComParts::OnClick;
using ExComParts::SetSprite;
using ExComParts::SetText;

namespace {

constexpr const char* Owner = "ExComCombinationActivityNormalGachaTab";

// Reads a config or record list that may be shorter than expected: an index past the end gives the
// fallback. With {100}, index 0 gives 100 and index 1 gives 0.
template <class T>
T At(const std::vector<T>& list, std::size_t index, T fallback = T{}) {
    return index < list.size() ? list[index] : fallback;
}

/// The id a pity prize text names, 0 when it names none.
int IdOf(const std::string& text) {
    // stoi throws on text that has no leading number or a number too large for int, and both cases
    // become 0. "3001" gives 3001.
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

ExComCombinationActivityNormalGachaTab::ExComCombinationActivityNormalGachaTab(engine::UiRect* root) : recTrans(root) {
    image_Top = ExComParts::Child<engine::Image>(root, "Bg/Image_Top");
    image_TopMirror = ExComParts::Child<engine::Image>(root, "Bg/Image_TopMirror");
    image_Middle = ExComParts::Child<engine::Image>(root, "Bg/Image_Middle");
    image_Bottom = ExComParts::Child<engine::Image>(root, "Bg/Image_Bottom");
    recTrans_Title = ExComParts::ChildRect(root, "_Title");
    text_Time = ExComParts::Child<engine::Text>(root, "_Title/Text_Time");
    recTrans_TitleBack = ExComParts::ChildRect(root, "_TitleBack");
    text_TimeBack = ExComParts::Child<engine::Text>(root, "_TitleBack/Text_Time");
    text_Name = ExComParts::Child<engine::Text>(root, "Text_Name");
    text_Desc = ExComParts::Child<engine::Text>(root, "Text_Desc");
    recTrans_Role = ExComParts::ChildRect(root, "_Role");
    text_Pro1 = ExComParts::Child<engine::Text>(root, "Text_Pro1");
    text_Pro2 = ExComParts::Child<engine::Text>(root, "Text_Pro2");
    gachaButtons.Find(root);
    button_Info = ExComParts::Child<engine::Button>(root, "Button_Info");
    button_Skill = ExComParts::Child<engine::Button>(root, "Button_Skill");
    button_RoleInfo = ExComParts::Child<engine::Button>(root, "Button_RoleInfo");
    OnInite();
}

ExComCombinationActivityNormalGachaTab::~ExComCombinationActivityNormalGachaTab() {
    // The draw buttons' handler captures this, so it is taken off before the tab goes; a later
    // press would otherwise reach a destroyed object.
    gachaButtons.Unhook();
    for (const engine::Ref<engine::Button>& button : {button_Info, button_Skill, button_RoleInfo})
        if (button) button->onClick().RemoveAllListeners();
}

std::unique_ptr<ExComCombinationActivityNormalGachaTab> ExComCombinationActivityNormalGachaTab::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityNormalGachaTab>();
}

// Null both when no activity is bound and when the lookup finds no row, so callers test the result
// before using it.
const ActivityGachaConfig* ExComCombinationActivityNormalGachaTab::Row() const {
    return curActivity ? GachaConfig(*curActivity) : nullptr;
}

void ExComCombinationActivityNormalGachaTab::SetExCom(std::shared_ptr<ZarnetCombinationActivity> activity,
                                                      std::function<void()> onRefreshCallBack,
                                                      std::function<void(bool)> onShowStopAniCallBack,
                                                      std::function<void()> onGachaNotEnoughCallBack) {
    curActivity = std::move(activity);
    onRefreshed = std::move(onRefreshCallBack);
    onShowStopAni = std::move(onShowStopAniCallBack);
    onGachaNotEnough = std::move(onGachaNotEnoughCallBack);
    SetGacha();
}

void ExComCombinationActivityNormalGachaTab::SetGacha() {
    const CombinationActivityConfig* config = curActivity ? curActivity->Config() : nullptr;
    const ActivityGachaConfig* row = Row();
    // Checked before any widget is touched, so a failed bind leaves the previous layout on screen.
    if (!config || !row) {
        Log::Error(std::string(Owner) + ": the activity has no gacha to show", LogColor::red);
        return;
    }
    ExComParts::Show(recTrans_Title, config->IsBack < 1);
    ExComParts::Show(recTrans_TitleBack, config->IsBack > 0);
    // The top picture serves both the top image and its mirror; entry 1 is the middle and entry 2
    // the bottom.
    SetSprite(image_Top, At(config->Bg, 0));
    SetSprite(image_TopMirror, At(config->Bg, 0));
    SetSprite(image_Bottom, At(config->Bg, 2));
    SetSprite(image_Middle, At(config->Bg, 1));
    if (image_Middle) {
        auto* middle = dynamic_cast<engine::UiRect*>(image_Middle->transform());
        auto* parent = middle ? dynamic_cast<engine::UiRect*>(middle->parent()) : nullptr;
        const float width = middle ? middle->rect().width : 0;
        // Scales the middle image evenly to its parent's width: a parent of 1080 over an image of
        // 900 gives 1.2, and the height grows by the same factor. The width test also prevents a
        // division by zero.
        if (parent && width > 0) {
            const float scale = parent->rect().width / width;
            middle->SetLocalScale({scale, scale, 1});
        }
    }
    SetText(text_Name, Formula::GetLanguage(config->Name));
    SetText(text_Desc, Formula::GetLanguage(config->Desc));
    PlaceRole(recTrans_Role.get(), *config, "idle2");
    gachaButtons.Lay(*row, [this](int idx) { OnClickGacha(idx); });
    // Copied out so that the handlers below hold a plain id and not a pointer into the config.
    const int roleId = config->RoleID;
    OnClick(button_Info, [] { UIManager::Instance().ShowOrLog(TipsPop, Owner, {TipsKind}); });
    OnClick(button_Skill,
            [roleId] { UIManager::Instance().ShowOrLog(ResPath::UI::UICHARACTERSKILLPREVIEW, Owner, {roleId}); });
    OnClick(button_RoleInfo, [roleId] {
        // Decided at the press, not at layout, so the screen opened matches the role's state at
        // that moment.
        const char* path = CharacterManager::Instance().CanSkillEvolution(roleId)
                               ? ResPath::UI::UIADVANCEDROLELEVELCHILD
                               : ResPath::UI::UIROLELEVELCHILD;
        UIManager::Instance().ShowOrLog(path, Owner, {roleId, true});
    });
}

// The bool overload is the toggle and the int overload is the draw press, so the argument's type
// picks the behaviour: true shows the tab, 1 presses the second draw button.
void ExComCombinationActivityNormalGachaTab::OnClickGacha(bool isOk) {
    ExComParts::Show(recTrans, isOk);
    if (isOk) RefreshGacha();
}

void ExComCombinationActivityNormalGachaTab::RefreshGacha() {
    const CombinationActivityConfig* config = curActivity ? curActivity->Config() : nullptr;
    const ActivityGachaConfig* row = Row();
    const GachaByTotalTimes* gacha = curActivity ? curActivity->FuncGacha() : nullptr;
    const GachaByTotalTimesConfig* gachaConfig = gacha ? gacha->Config() : nullptr;
    if (config && gachaConfig) {
        const PlayerCharacterConfig* role = CharacterManager::Instance().GetRoleConfig(config->RoleID, -1);
        const DropItemConfig* prize = DropItemConfig::GetConfigByID(IdOf(At(gachaConfig->GachaProItem, 1)));
        // Draws left until each pity prize is the limit minus the draws already counted: 100 with
        // 3 counted shows 97. A record with no counter yet reads as 0 and shows the full limit.
        const int left0 = At(gachaConfig->GachaProCounts, 0) - At(gacha->gachaProCountList, 0);
        const int left1 = At(gachaConfig->GachaProCounts, 1) - At(gacha->gachaProCountList, 1);
        SetText(text_Pro1, Formula::FormatLanguage(RoleProText, left0, role ? Formula::GetLanguage(role->Name) : ""));
        SetText(text_Pro2, Formula::FormatLanguage(ItemProText, left1, prize ? Formula::GetLanguage(prize->Name) : ""));
    }
    if (row) gachaButtons.ShowCosts(*row);
    // Runs a copy, because the callback may close or rebind the tab and so replace onRefreshed
    // while it is still executing.
    if (std::function<void()> then = onRefreshed) then();
}

void ExComCombinationActivityNormalGachaTab::OnClickGacha(int idx) {
    const ActivityGachaConfig* row = Row();
    if (!row || !curActivity) return;
    // Affordability comes first, so a short balance leaves the draw record and the currency as
    // they were.
    if (!CanPay(*row, idx)) {
        if (std::function<void()> notEnough = onGachaNotEnough) notEnough();
        return;
    }
    // Everything the player wins is credited here, before any animation; when this fails, neither
    // the reveal nor its callbacks start.
    if (!Settle(*curActivity, *row, idx)) return;
    if (onShowStopAni) onShowStopAni(true);
    // The end of the reveal comes in a later frame and uses this, hence the WhileAlive wrapper. It
    // reports the stop first and then refreshes the costs and counters changed by the draw.
    StartReveal(WhileAlive([this] {
        if (onShowStopAni) onShowStopAni(false);
        RefreshGacha();
    }));
}

void ExComCombinationActivityNormalGachaTab::Update() {
    if (!curActivity) return;
    // An activity that ended 5 seconds ago shows 0 rather than -5.
    const std::int64_t left = std::max<std::int64_t>(0, curActivity->endTime - TimeTools::GetTimeStamp());
    // The layout shows one of the two titles, and the active check keeps the hidden one from being
    // formatted and written on each tick.
    for (const engine::Ref<engine::Text>& timer : {text_Time, text_TimeBack})
        if (timer && timer->gameObject()->IsActiveInTree())
            timer->SetText(TimeTools::GetTimeWithFreeFormat1_Second(left));
}

// Drops what is left of the reveal and the refresh callback. Rewards already settled stay
// credited, and curActivity stays bound.
void ExComCombinationActivityNormalGachaTab::CloseExCom() {
    StopReveal();
    onRefreshed = nullptr;
}
