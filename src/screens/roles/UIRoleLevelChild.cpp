/*
 * Fills the role detail pop-up and carries out its unlock and level-up purchases. RefreshBase
 * comes first in each refresh, since it sets the config, action config and star that the skill and
 * passive steps read. The click handlers check the holdings, take the items, change the role,
 * report the spending and then refresh. While the pop-up is open, Listen keeps it in step with
 * coin, star and skill evolution changes, and OnClose undoes the registrations and returns the
 * model and skill data. Derived screens can replace the virtual steps without changing the
 * purchase order.
 */
#include "screens/roles/UIRoleLevelChild.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "config/CharacterActionConfig.h"
#include "config/FriendConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "config/RoleTypeConfig.h"
#include "config/SkillBaseConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/FriendManager.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "data/ResPath.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "platform/SDKHelper.h"
#include "screens/roles/SkillTexts.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/popups/CoinShortfall.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

namespace {

constexpr int Coins = 100;
constexpr int NearRangeText = 500250;
// The comparison is strict: a range of 5.5 shows the NearRangeText entry, while 6 shows the number
// itself.
constexpr float NearRange = 6.0f;
constexpr const char* LocateSpritePrefix = "LoadImage/HeroIcon/Imag_CharAttr";
// Added to LocateTP to get the text id, so a LocateTP of 2 reads text 4102.
constexpr int LocateTextBase = 4100;
// FindMember appends the index and the closing bracket, so slot 0 ends in "_PassiveSkill (0)".
constexpr const char* Slot = "Image_BG/PassiveSkill/_PassiveSkill (";

std::int64_t Held(int item) { return ItemManager::Instance().Item().Item(item); }

// Listen builds this handler afresh for both registering and unregistering, so the two must be
// bound to the same object and method for the removal to match.
MsgManager::Handler StarRaised(UIRoleLevelChild* ui, void (UIRoleLevelChild::*fn)(MsgArgs*)) {
    return MsgManager::MsgDelegate::Bind(ui, fn);
}

}  // namespace

void UIRoleLevelChild::Open(const std::string& path, const ShowArgs& args) {
    UIManager::Instance().ShowOrLog(path, "UIRoleLevelChild", args);
}

// The registered handlers point at this object. If OnClose has already stopped listening, the call
// returns at once.
UIRoleLevelChild::~UIRoleLevelChild() { Listen(false); }

void UIRoleLevelChild::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    text_Name = Child<engine::Text>(root, "Image_BG/Text_Name");
    text_Grade = Child<engine::Text>(root, "Image_BG/Text_Grade");
    image_LocateTP = Child<engine::Image>(root, "Image_BG/Image_LocateTP");
    text_LocateTP = Child<engine::Text>(root, "Image_BG/Text_LocateTP");
    text_Level = Child<engine::Text>(root, "Image_BG/Text_Level");
    text_Power = Child<engine::Text>(root, "Image_BG/Text_Power");
    recTrans_ModelRoot = Child<engine::UiRect>(root, "Image_BG/_ModelRoot");
    button_FriendInfo = Child<engine::Button>(root, "Image_BG/Friend/Button_FriendInfo");
    slider_Frag = Child<engine::Image>(root, "Image_BG/Slider_Frag");
    text_Frag = Child<engine::Text>(root, "Image_BG/Slider_Frag/Text_Frag");
    exCom_FragIcon = ExComParts::Wrap<ExComItemIcon>(root, "Image_BG/Slider_Frag/ExCom_ItemIcon");
    text_AttackRange = Child<engine::Text>(root, "Image_BG/Text_AttackRange");
    text_AttackTime = Child<engine::Text>(root, "Image_BG/Text_AttackTime");
    text_Attack = Child<engine::Text>(root, "Image_BG/Text_Attack");
    text_AddAttack = Child<engine::Text>(root, "Image_BG/Text_Attack/Text_AddAttack");
    maxSkill.Bind(ExComParts::ChildRect(root, "Image_BG/MaxSkill"));
    if (engine::UiRect* cell = ExComParts::ChildRect(root, "Image_BG/MaxSkill/Element_RoleInfoUpStar"))
        element_RoleInfoUpStar = std::make_unique<ElementRoleInfoUpStar>(cell, nullptr);
    exCom_PassiveInfo = ExComParts::Wrap<ExComPassiveInfo>(root, "Image_BG/PassiveSkill/_PassiveInfo");
    for (int i = 0; i < PassiveSlots; ++i)
        exCom_PassiveSkillArray[i] = ExComParts::Wrap<ExComPassiveSkill>(root, Slot + std::to_string(i) + ")");
    exCom_FriendBuffInfo = ExComParts::Wrap<ExComFriendBuffInfo>(root, "Image_BG/ExComFriendBuffInfo");
    if (engine::UiRect* vfx = ExComParts::ChildRect(root, "Image_BG/Vfx_CHRLevelUp"))
        _vfxLevelUp = vfx->gameObject()->GetComponent<engine::ParticleSystem>();
    recTrans_ButtonRoot = Child<engine::UiRect>(root, "Image_BG/_ButtonRoot");
    button_Unlock = Child<engine::Button>(root, "Image_BG/_ButtonRoot/Button_Unlock");
    text_UnlockCost = Child<engine::Text>(root, "Image_BG/_ButtonRoot/Button_Unlock/Text_Cost");
    exCom_UnlockIcon = ExComParts::Wrap<ExComItemIcon>(root, "Image_BG/_ButtonRoot/Button_Unlock/ExCom_ItemIcon");
    recTrans_UnlockRed = Child<engine::UiRect>(root, "Image_BG/_ButtonRoot/Button_Unlock/_Red");
    button_Upgrade = Child<engine::Button>(root, "Image_BG/_ButtonRoot/Button_Upgrade");
    text_LC_500252 = Child<engine::Text>(root, "Image_BG/_ButtonRoot/Button_Upgrade/LC_500252");
    text_UpgradeCoin = Child<engine::Text>(root, "Image_BG/_ButtonRoot/Button_Upgrade/Text_Coin");
    recTrans_UpgradeRed = Child<engine::UiRect>(root, "Image_BG/_ButtonRoot/Button_Upgrade/_Red");
    button_Upstar = Child<engine::Button>(root, "Image_BG/_ButtonRoot/Button_Upstar");
    button_PitchWork = Child<engine::Button>(root, "Image_BG/_ButtonRoot/Button_PitchWork");
    button_Return = Child<engine::Button>(root, "Image_BG/_ButtonRoot/Button_Return");
}

void UIRoleLevelChild::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIRoleLevelChild::OnClickExit);
    if (button_FriendInfo) button_FriendInfo->onClick().AddListener(this, &UIRoleLevelChild::OnClickBuffShow);
    if (button_Upgrade) button_Upgrade->onClick().AddListener(this, &UIRoleLevelChild::OnClickUpgradBtn);
    if (button_Unlock) button_Unlock->onClick().AddListener(this, &UIRoleLevelChild::OnClickUnlockBtn);
    if (button_PitchWork) button_PitchWork->onClick().AddListener(this, &UIRoleLevelChild::OnClickToPitchRole);
    // Stars come with the levels: there is no star-up action here.
    ExComParts::Show(button_Upstar, false);
}

void UIRoleLevelChild::OnShow(const ShowArgs& args) {
    const int* role = RequiredShowArg<int>(args, 0, ScreenPath(), "a role id");
    roleID = role ? *role : 0;
    const bool* viewOnly = ShowArg<bool>(args, 1);
    // Without the second argument the pop-up is not view only, so the buttons show. Without a role
    // they are hidden and nothing below is loaded or registered.
    ExComParts::Show(recTrans_ButtonRoot, !(viewOnly && *viewOnly) && role);
    if (!role) return;
    roleConfig = RoleTypeConfig::GetConfigByID(roleID);
    // Has to run before the steps below: ShowNorSkill needs actionConfig, ShowPassive needs
    // config, and both skill steps use curStar.
    RefreshBase();
    ShowNorSkill();
    RefreshMaxSkillData();
    ShowFriend();
    ShowPassive();
    Listen(true);
}

void UIRoleLevelChild::OnClose() {
    // Gives back the skill data taken by ShowNorSkill and RefreshMaxSkillData.
    norSkillData.Return();
    maxSkillData.Return();
    for (auto& slot : exCom_PassiveSkillArray)
        if (slot) slot->CloseExCom();
    if (exCom_FriendBuffInfo) exCom_FriendBuffInfo->CloseExCom();
    Listen(false);
    // Also makes the next RefreshBase see a changed config. Otherwise, reopening the same role
    // would skip placing a model, although this one has just been given back.
    config = nullptr;
    RoleModelStage::GiveBack(perfab);
}

void UIRoleLevelChild::Listen(bool on) {
    // Makes repeated calls harmless: a second show does not register twice, and the destructor
    // after a close does not unregister twice.
    if (on == listening_) return;
    listening_ = on;
    const auto coins = ItemManager::ItemListener::Bind(this, &UIRoleLevelChild::OnCoinChanged);
    const auto star = StarRaised(this, &UIRoleLevelChild::OnStarRaised);
    CharacterManager& roles = CharacterManager::Instance();
    if (on) {
        ItemManager::Instance().AddItemListener(Coins, coins);
        MsgManager::Instance().Register(BattleMsg::UI_RoleUpgradeStar, star);
        // This lambda is removed by the key Add returns, so the key has to be kept until listening
        // stops.
        evolvedKey_ = roles.OnSkillEvolution.Add([this] {
            RefreshMaxSkillData();
            ShowNorSkill();
        });
        return;
    }
    // Removal can run from the destructor, so the item manager and the message manager are checked
    // for existence before they are used.
    if (ItemManager::HasInstance()) ItemManager::Instance().RemoveItemListener(Coins, coins);
    if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::UI_RoleUpgradeStar, star);
    if (CharacterManager::HasInstance()) CharacterManager::Instance().OnSkillEvolution.Remove(evolvedKey_);
}

void UIRoleLevelChild::RefreshBase() {
    CharacterManager& roles = CharacterManager::Instance();
    isUnlock = roles.IsUnlockRole(roleID);
    const RoleInfo* info = isUnlock ? roles.GetRoleInfo(roleID) : nullptr;
    // A locked role, or one without role info, is shown at level 1 with star 0.
    curLevel = info ? info->roleLevel : 1;
    curStar = info ? info->Star : 0;
    // Remembered before config is replaced, to decide further down whether the model has to
    // change.
    const int before = config ? config->ID : 0;
    config = roles.GetRoleConfig(roleID, -1);
    if (!config) return;
    actionConfig = CharacterActionConfig::GetConfigByID(config->ActionID);
    const PlayerQualityConfig* quality = PlayerQualityConfig::GetConfigByID(config->Quality);
    if (text_Name) text_Name->SetText(Formula::GetLanguage(config->Name));
    if (quality && text_Grade) {
        text_Grade->SetText(Formula::GetLanguage(quality->Name));
        // The colour is stored without its leading "#", which is added for the parser. A value
        // that cannot be parsed leaves the text colour as it was.
        if (auto color = ColorText::ParseHtml("#" + quality->Color1)) text_Grade->SetColor(*color);
    }
    if (text_Level) text_Level->SetText(std::to_string(roles.GetLevelByRoleID(roleID)));
    if (text_Power)
        text_Power->SetText(Formula::FormatNumber(static_cast<double>(isUnlock ? roles.CountPower(roleID) : 0)));
    if (exCom_FragIcon) exCom_FragIcon->SetExCom(config->FragID, nullptr, false);
    RoleScreenParts::SetIcon(image_LocateTP.get(), LocateSpritePrefix + std::to_string(config->LocateTP));
    if (text_LocateTP) text_LocateTP->SetText(Formula::GetLanguage(config->LocateTP + LocateTextBase));
    ExComParts::Show(button_Upgrade, isUnlock);
    ExComParts::Show(button_PitchWork, isUnlock);
    ExComParts::Show(button_Unlock, !isUnlock);
    ShowCosts();
    // The model is replaced only when the config's ID changes, so a level-up that keeps the same
    // config leaves the standing model and its animation alone.
    if (config->ID != before) {
        RoleModelStage::GiveBack(perfab);
        perfab = RoleModelStage::Place(recTrans_ModelRoot.get(), roleID);
    }
    const std::int64_t base = roles.CountAttack(roleID, curLevel, -1);
    // The bonus is the gain from one more level: if attack is 500 now and 530 at the next level,
    // the text shows +30.
    const std::int64_t next = roles.CountAttack(roleID, curLevel + 1, -1);
    if (text_Attack) text_Attack->SetText(Formula::FormatNumber(static_cast<double>(base)));
    if (text_AddAttack) text_AddAttack->SetText("+" + Formula::FormatNumber(static_cast<double>(next - base)));
}

// Draws one of two states: a locked role counts fragments towards UnlockFrag, an unlocked one
// shows the coin and fragment costs of the next level. RefreshBase must have set isUnlock and
// config before.
void UIRoleLevelChild::ShowCosts() {
    if (!config) return;
    const std::int64_t frags = Held(config->FragID);
    if (!isUnlock) {
        const int need = config->UnlockFrag;
        // With 30 of 40 fragments the bar fills to 0.75. A need of 0 counts as full, which also
        // avoids dividing by zero.
        if (slider_Frag) slider_Frag->SetFillAmount(need > 0 ? static_cast<float>(frags) / static_cast<float>(need) : 1.f);
        if (text_Frag) text_Frag->SetText(std::to_string(frags) + "/" + std::to_string(need));
        ExComParts::Show(recTrans_UnlockRed, frags >= need);
        if (exCom_UnlockIcon) exCom_UnlockIcon->SetExCom(config->FragID, nullptr, false);
        if (text_UnlockCost) {
            text_UnlockCost->SetText(Formula::FormatNumber(need));
            text_UnlockCost->SetColor(frags < need ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
        }
        return;
    }
    CharacterManager& roles = CharacterManager::Instance();
    const int coinCost = roles.UpgradeNeedCoin(roleID);
    const int fragCost = roles.UpgradeNeedFrag(roleID);
    const std::int64_t coins = Held(Coins);
    // The red mark needs both costs covered, the same two conditions OnClickUpgradBtn checks
    // before it spends.
    ExComParts::Show(recTrans_UpgradeRed, coins >= coinCost && frags >= fragCost);
    if (text_UpgradeCoin) text_UpgradeCoin->SetText(Formula::StrRed(Formula::FormatNumber(coinCost), coins < coinCost));
    // This label appears when fragments are short; a coin shortfall is shown by the red cost text
    // instead.
    ExComParts::Show(text_LC_500252, frags < fragCost);
    if (slider_Frag)
        slider_Frag->SetFillAmount(fragCost > 0 ? static_cast<float>(frags) / static_cast<float>(fragCost) : 1.f);
    if (text_Frag)
        text_Frag->SetText(Formula::FormatNumber(static_cast<double>(frags)) + "/" + Formula::FormatNumber(fragCost));
}

void UIRoleLevelChild::RefreshCoin() {
    // A locked role costs fragments alone, so a change in coins alters nothing on display.
    if (isUnlock) ShowCosts();
}

void UIRoleLevelChild::ShowNorSkill() {
    if (!actionConfig) return;
    norSkillConfig = SkillBaseConfig::GetConfigByID(actionConfig->NorSkillID);
    // The data is taken for the current star, so this has to run again after a star change. It may
    // be null, in which case the attack interval text is left alone.
    const BattleSkillData* data = norSkillData.Take(actionConfig->NorSkillID, curStar, roleID);
    if (text_AttackRange)
        text_AttackRange->SetText(actionConfig->MaxAttackRange < NearRange
                                      ? Formula::GetLanguage(NearRangeText)
                                      : fmt::format("{}", actionConfig->MaxAttackRange));
    if (text_AttackTime && data)
        text_AttackTime->SetText(SkillTexts::Interval(data->SkillSpceTime) +
                                 Formula::GetLanguage(RoleScreenParts::IntervalSuffixText));
}

void UIRoleLevelChild::RefreshMaxSkillData() {
    maxSkillConifg = SkillBaseConfig::GetConfigByID(CharacterManager::Instance().GetMainSkillId(roleID, -1));
    maxSkill.Fill(roleID, curStar, maxSkillData);
    if (!element_RoleInfoUpStar || !roleConfig) return;
    // True while a further star exists: with five entries in StartRoleID, stars 0 to 3 pass and
    // star 4 does not. The size is cast before subtracting, so an empty list gives -1 rather than
    // a huge unsigned number.
    if (curStar < static_cast<int>(roleConfig->StartRoleID.size()) - 1) ExComParts::Show(element_RoleInfoUpStar->recTrans, true);
    element_RoleInfoUpStar->ShowRole(roleID);
}

void UIRoleLevelChild::ShowFriend() {
    // Points at the friend manager's own map instead of a copy, so OnClickBuffShow reads the
    // values as they are at the time of the click.
    friendEffectiveDic = &FriendManager::Instance().EffectiveFriendBuffDic();
    m_friendID = 0;
    // The first bond that lists the role wins; m_friendID stays 0 when none does.
    for (const FriendConfig* bond : FriendConfig::ConfigList())
        if (std::find(bond->Friends.begin(), bond->Friends.end(), roleID) != bond->Friends.end()) {
            m_friendID = bond->ID;
            break;
        }
}

void UIRoleLevelChild::ShowPassive() {
    for (int i = 0; i < PassiveSlots; ++i) {
        ExComPassiveSkill* slot = exCom_PassiveSkillArray[i].get();
        // Slots past the end of the role's skill list are skipped, so a role with four passive
        // skills sets slots 0 to 3.
        if (!slot || !config || static_cast<std::size_t>(i) >= config->PassiveSkills.size()) continue;
        slot->SetExCom(roleID, config->PassiveSkills[static_cast<std::size_t>(i)], i, exCom_PassiveInfo.get());
    }
    // All slots share this one information panel, which starts hidden after each fill.
    if (exCom_PassiveInfo) exCom_PassiveInfo->Hide();
}

// The changed id and amount are not needed, because ShowCosts reads the current holdings itself.
void UIRoleLevelChild::OnCoinChanged(int, int) { RefreshCoin(); }

void UIRoleLevelChild::OnStarRaised(MsgArgs*) {
    RefreshBase();
    ShowNorSkill();
    RefreshMaxSkillData();
}

void UIRoleLevelChild::OnClickUpgradBtn() {
    if (!config) return;
    CharacterManager& roles = CharacterManager::Instance();
    // Both costs are read before the upgrade, since afterwards the manager would answer for the
    // new level.
    const int coinCost = roles.UpgradeNeedCoin(roleID);
    // Coins are checked before fragments, and a shortfall returns at once, so one purchase pop-up
    // opens even when both are short and nothing has been spent.
    if (Held(Coins) < coinCost) {
        OpenCoinShortfall();
        return;
    }
    const int fragCost = roles.UpgradeNeedFrag(roleID);
    if (Held(config->FragID) < fragCost) {
        HandleFragNotEnough();
        return;
    }
    // Kept apart from config, which a refresh can replace, so the report names the same item that
    // was taken.
    const int fragId = config->FragID;
    ItemManager::Instance().DelItem(fragId, fragCost);
    ItemManager::Instance().DelItem(Coins, coinCost);
    roles.UpgradeRoleByID(roleID);
    SDKHelper& sdk = SDKHelper::Instance();
    sdk.Dot(DotID::DelItem, {fragId, fragCost, DotID::CharacterUpgrade});
    sdk.Dot(DotID::DelItem, {Coins, coinCost, DotID::CharacterUpgrade});
    // Sent after the upgrade, so the level reported is the one just reached.
    sdk.Dot(DotID::CharacterUpgrade, {roleID, roles.GetLevelByRoleID(roleID)});
    roles.SetCharacterProperty(roleID);
    if (_vfxLevelUp) _vfxLevelUp->Play();
    RefreshAfterLevelUp();
}

// The normal attack is not refreshed here; if the star rises as well, OnStarRaised does that.
void UIRoleLevelChild::RefreshAfterLevelUp() {
    RefreshBase();
    ShowFriend();
    RefreshMaxSkillData();
}

void UIRoleLevelChild::RefreshAfterUnlock() {
    RefreshBase();
    ShowNorSkill();
    RefreshMaxSkillData();
}

void UIRoleLevelChild::HandleFragNotEnough() { Open(ResPath::UI::UIBUYROLE); }

void UIRoleLevelChild::OpenCoinShortfall() { CoinShortfall::Open("UIRoleLevelChild"); }

void UIRoleLevelChild::OnClickUnlockBtn() {
    if (!config) return;
    // The same field drives the cost shown by ShowCosts, so the button's red mark and this check
    // agree.
    const int cost = config->UnlockFrag;
    const int fragId = config->FragID;
    if (Held(fragId) < cost) {
        HandleFragNotEnough();
        return;
    }
    ItemManager::Instance().DelItem(fragId, cost);
    CharacterManager::Instance().UnlockRole(roleID, true);
    // The fragments go into the same report as the unlock, which gives 1 as the role's level,
    // unlike the level-up with its separate item reports.
    const SDKHelper::ItemCounts spent{{fragId, cost}};
    SDKHelper::Instance().Dot(DotID::CharacterUpgrade, &spent, nullptr, {roleID, 1});
    // Runs after UnlockRole so that isUnlock is read again and the upgrade buttons replace the
    // unlock button before the showcase opens on top.
    RefreshAfterUnlock();
    Open(ResPath::UI::UIROLELEVELUNLOCK, {roleID});
}

void UIRoleLevelChild::OnClickToPitchRole() {
    MsgArgs args(MsgArgs::Array{roleID});
    // Sends the role id before the pop-up closes, then leaves through OnClickExit so that a
    // derived screen's own exit is respected.
    MsgManager::Instance().Broadcast(BattleMsg::UI_StartPitchRole, &args);
    OnClickExit();
}

void UIRoleLevelChild::OnClickExit() {
    MsgManager::Instance().Broadcast(BattleMsg::CloseRoleChildUI);
    // ScreenPath is virtual, so a derived screen closes under its own path rather than this
    // class's Path.
    UIManager::Instance().Close(ScreenPath(), false, false);
}

void UIRoleLevelChild::OnClickBuffShow() {
    if (!exCom_FriendBuffInfo || !friendEffectiveDic) return;
    const auto it = friendEffectiveDic->find(m_friendID);
    // A bond without an entry in the map is passed on with the value 0, as is a role without a
    // bond unless the map has a key 0. Using find keeps the shared map unchanged.
    exCom_FriendBuffInfo->SetExCom(m_friendID, it == friendEffectiveDic->end() ? 0 : it->second);
}
