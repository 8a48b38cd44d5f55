/*
 * Draws the house bar, the boss bar and the friend bonus icons of a battle HUD. FindBars comes
 * first, because the rest works on the nodes it stores, apart from friendContent, which it leaves
 * alone. Enemy messages only set or clear m_curBoss, and SetBossHp turns that into a shown,
 * updated or hidden bar. SetHp and SetBossHp compare with the last drawn values in the m_old
 * fields and return early when nothing changed.
 */
#include "screens/battle/HudHouseBars.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/characters/HouseContr.h"
#include "battle/sides/BattleHouseManager.h"
#include "config/BattleBuffConfig.h"
#include "config/CharacterActionConfig.h"
#include "config/FriendConfig.h"
#include "data/items/IconSprites.h"
#include "framework/Formula.h"
#include "screens/battle/ElementSceneFriendBuff.h"
#include "screens/battle/ExComDoubleSpeed.h"
#include "ui/AnimationManager.h"
#include "ui/popups/UIHud.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::Child;
using ExComParts::SetText;

namespace {

HouseContr* House() { return BattleHouseManager::Instance().Contr(); }

// Divides as double and narrows afterwards: 50 of 200 fills 0.25. A whole of zero or less gives an
// empty bar instead of a division by zero.
void SetFill(const engine::Ref<engine::Image>& i, double part, double whole) {
    if (i) i->SetFillAmount(whole > 0 ? static_cast<float>(part / whole) : 0.0f);
}

}  // namespace

HudHouseBars::HudHouseBars() = default;

// Defined here because the header only forward-declares the cell and speed switch types, and
// unique_ptr needs them complete to delete them.
HudHouseBars::~HudHouseBars() = default;

CharacterContrBase* HudHouseBars::CharacterArg(MsgArgs* args) {
    const std::any* a = args ? args->Get(0) : nullptr;
    if (!a) return nullptr;
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. The match
    // is exact, so a raw pointer or a Ref to a derived class yields null too.
    if (const auto* r = std::any_cast<engine::Ref<CharacterContrBase>>(a)) return r->get();
    return nullptr;
}

int HudHouseBars::IntArg(MsgArgs* args, int i) {
    const std::any* a = args ? args->Get(i) : nullptr;
    const int* v = a ? std::any_cast<int>(a) : nullptr;
    return v ? *v : 0;
}

void HudHouseBars::FindBars(engine::Transform* root) {
    image_PlayerHpPro = Child<engine::Image>(root, "Image_PlayerHpBg/Image_PlayerHpPro");
    image_PlayerHpFrame = Child<engine::Image>(root, "Image_PlayerHpBg/Image_PlayerHpFrame");
    text_ProCurValue = Child<engine::Text>(root, "Image_PlayerHpBg/Text_Header/Text_ProCurValue");
    text_ProMaxValue = Child<engine::Text>(root, "Image_PlayerHpBg/Text_Header/Text_ProMaxValue");
    recTrans_BossHp = ExComParts::ChildRect(root, "_BossHp");
    text_BossName = Child<engine::Text>(root, "_BossHp/Text_BossName");
    image_BossHpPro = Child<engine::Image>(root, "_BossHp/Image_BossHpPro");
    text_BossProCurValue = Child<engine::Text>(root, "_BossHp/Text_Header/Text_BossProCurValue");
    text_BossProMaxValue = Child<engine::Text>(root, "_BossHp/Text_Header/Text_BossProMaxValue");
    image_Setting = Child<engine::Image>(root, "Button_Setting");
    button_Setting = Child<engine::Button>(root, "Button_Setting");
    exCom_DoubleSpeed = ExComParts::Wrap<ExComDoubleSpeed>(root, "ExCom_DoubleSpeed");
}

void HudHouseBars::ArmSetting() {
    // A null button is skipped, so this has to run after FindBars. The listener captures this, so
    // the object must still exist when the click arrives.
    if (button_Setting) button_Setting->onClick().AddListener([this] { OnClickSetting(); });
}

void HudHouseBars::OnClickSetting() {
    UIHud::OpenScreen(SettingPath);
}

void HudHouseBars::ShowHouseMax() {
    // With the cache at 0, the next SetHp sees a nonzero HP as a change and redraws it.
    m_oldHp = 0;
    if (HouseContr* house = House()) SetText(text_ProMaxValue, std::to_string(house->MaxHp()));
}

void HudHouseBars::SetHp() {
    HouseContr* house = House();
    // Only HP is compared, so a change of the maximum alone passes unnoticed here; SetMaxHp
    // redraws without comparing.
    if (!house || house->HP() == m_oldHp) return;
    SetText(text_ProCurValue, std::to_string(house->HP()));
    SetFill(image_PlayerHpPro, static_cast<double>(house->HP()), static_cast<double>(house->MaxHp()));
    m_oldHp = house->HP();
}

void HudHouseBars::SetMaxHp(MsgArgs*) {
    HouseContr* house = House();
    if (!house) return;
    SetText(text_ProCurValue, std::to_string(house->HP()));
    SetText(text_ProMaxValue, std::to_string(house->MaxHp()));
    SetFill(image_PlayerHpPro, static_cast<double>(house->HP()), static_cast<double>(house->MaxHp()));
    m_oldHp = house->HP();
}

void HudHouseBars::OnEnemyBorn(MsgArgs* args) {
    CharacterContrBase* enemy = CharacterArg(args);
    // Type 0 marks a boss. A missing enemy or config counts as no boss.
    const bool boss = enemy && enemy->characterConfig && enemy->characterConfig->Type == 0;
    if (!m_curBoss && boss) m_curBoss = enemy;
}

void HudHouseBars::OnEnemyDieForBoss(MsgArgs* args) {
    CharacterContrBase* enemy = CharacterArg(args);
    // Compares identity, so the death of another enemy, even another boss, leaves the bar with the
    // one it follows.
    if (enemy && m_curBoss && m_curBoss.get() == enemy) m_curBoss = nullptr;
}

void HudHouseBars::SetBossHp() {
    CharacterContrBase* boss = m_curBoss.get();
    if (!boss) {
        if (recTrans_BossHp && recTrans_BossHp->gameObject()->IsActiveSelf()) ExComParts::Show(recTrans_BossHp, false);
        return;
    }
    // Name and opening animation are handled only when the bar goes from hidden to shown; later
    // calls go straight to the numbers.
    if (recTrans_BossHp && !recTrans_BossHp->gameObject()->IsActiveSelf()) {
        ExComParts::Show(recTrans_BossHp, true);
        AnimationManager::Restart(AnimationManager::GetAllAnim(recTrans_BossHp->gameObject()), "");
        if (boss->characterConfig) SetText(text_BossName, Formula::GetLanguage(boss->characterConfig->ID));
    }
    // Both values are compared, so a boss at 300 of 500 whose maximum rises to 600 is redrawn,
    // with the fill going from 0.6 to 0.5.
    if (boss->HP() == m_oldBossHp && boss->MaxHp() == m_oldBossMaxHp) return;
    SetText(text_BossProCurValue, Formula::FormatNumber(static_cast<double>(boss->HP())));
    SetText(text_BossProMaxValue, Formula::FormatNumber(static_cast<double>(boss->MaxHp())));
    SetFill(image_BossHpPro, static_cast<double>(boss->HP()), static_cast<double>(boss->MaxHp()));
    m_oldBossHp = boss->HP();
    m_oldBossMaxHp = boss->MaxHp();
}

void HudHouseBars::ForgetBoss() {
    m_curBoss = nullptr;
    // Clearing the cached pair keeps the old boss's numbers from matching the next boss's and
    // suppressing its first draw. The bar itself is hidden by the next SetBossHp.
    m_oldBossHp = m_oldBossMaxHp = 0;
}

void HudHouseBars::ShowFriendBonuses(const std::map<int, int>& dic) {
    friendBuffDic = dic;
    // The keys are the FriendConfig ids; copying them to a vector lets a cell find its entry by
    // index. Capturing it by reference is fine, as FillCells runs the callback before it returns.
    std::vector<int> ids;
    for (const auto& entry : friendBuffDic) ids.push_back(entry.first);
    FillCells(friendCells, friendContent.get(), ids.size(), [&ids](ElementSceneFriendBuff& cell, std::size_t i) {
        const FriendConfig* bond = FriendConfig::GetConfigByID(ids[i]);
        const BattleBuffConfig* buff = bond ? BattleBuffConfig::GetConfigByID(bond->BuffID) : nullptr;
        // An id without a bond or buff config still keeps its cell, with the sprite cleared, so a
        // reused cell doesn't show its former icon.
        if (cell.image_self) cell.image_self->SetSprite(buff ? IconSprites::Get(buff->Icon) : nullptr);
    });
}
