/*
 * Fills the pager's slots with either a role pack or the fragment offer, a null pack standing for
 * the latter. BindSlot wraps both widgets on a slot, and SetContent then shows one, hides the
 * other and fills the one shown.
 */
#include "screens/offers/UIGrowPack.h"

#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/ShopNewManager.h"
#include "ui/core/UIManager.h"

GrowPackManager::PackList UIGrowPack::ReadList() const { return GrowPackManager::Instance().ActivePackList(); }

// The extra page needs the config and the account loaded, the unlock stage reached (equal counts),
// an unlocked fragment role and at least one purchase left.
bool UIGrowPack::HasExtraPage() const {
    const CommonData* common = CommonData::Instance.get();
    const AccountLocalData* account = AccountManager::Instance().LocalData();
    return common && account && MainLevelManager::Instance().CurStage() >= common->ChooseAbleFragUnlockLevel &&
           NuvoFramework::Persistent::ShopNewManager::Instance().HasFragRoleUnlocked() &&
           account->leftChooseAbleFragPurchaseTimes > 0;
}

void UIGrowPack::BindSlot(int i, engine::UiRect* slot) {
    characterPacks[static_cast<std::size_t>(i)] = ExComParts::Wrap<ExComCharacterGrowPack>(slot, "ExCom_CharacterGrowPack");
    fragPages[static_cast<std::size_t>(i)] = ExComParts::Wrap<ExComAdvancedFragInGrowPack>(slot, "ExCom_AdvancedFragInGrowPack");
}

void UIGrowPack::SetContent(int i, const PackPtr& pack) {
    ExComCharacterGrowPack* role = characterPacks[static_cast<std::size_t>(i)].get();
    ExComAdvancedFragInGrowPack* frag = fragPages[static_cast<std::size_t>(i)].get();
    if (role) ExComParts::Show(role->recTrans, pack != nullptr);
    if (frag) ExComParts::Show(frag->recTrans, pack == nullptr);
    if (pack && role) role->SetExCom(*pack);
    if (!pack && frag) frag->SetExCom([this] { Refresh(); });
}

void UIGrowPack::HideSlotExtras() {
    for (auto& frag : fragPages)
        if (frag) frag->HideAll();
}

void UIGrowPack::OnClose() {
    // Fragment widgets are closed before the pager runs its own close; a slot whose widget was not
    // wrapped is skipped.
    for (auto& frag : fragPages)
        if (frag) frag->CloseExCom();
    GrowPackPager::OnClose();
}
