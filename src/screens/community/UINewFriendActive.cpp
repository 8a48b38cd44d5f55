/*
 * Fills the bond pop-up from the bond id it is opened with and acknowledges that bond when the
 * player leaves. OnShow resolves the config first, since ShowModels and Description both read it
 * without checking. The config is kept until the return button is pressed, which is how the click
 * knows the bond to mark.
 */
#include "screens/community/UINewFriendActive.h"

#include "config/BattleBuffConfig.h"
#include "config/FriendConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/FriendManager.h"
#include "data/items/IconSprites.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/community/PopUpType.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

void UINewFriendActive::FindMember() {
    SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    text_Nmae = Child<engine::Text>(root, "Image/Text_Nmae");
    image_Icon = Child<engine::Image>(root, "Image/Text_Nmae/Image_Icon");
    text_Des = Child<engine::Text>(root, "Image/Text_Des");
    image_title = Child<engine::Image>(root, "Image_title");
    button_Return = Child<engine::Button>(root, "Button_Return");
    for (int i = 0; i < SlotCount; ++i) {
        engine::UiRect* slot = ExComParts::ChildRect(root, "Grid/" + std::to_string(i));
        recTrans_Slots[i] = slot;
        // The slot's first child carries the model; a slot without children keeps a null holder,
        // and ShowModels then places nothing in it.
        if (slot && slot->childCount() > 0) modelHolders[i] = slot->GetChild(0);
    }
}

void UINewFriendActive::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UINewFriendActive::OnClickReturn);
}

void UINewFriendActive::OnShow(const ShowArgs& args) {
    const int* bond = ShowArg<int>(args, 0);
    friendConfig = bond ? FriendConfig::GetConfigByID(*bond) : nullptr;
    // Without an id or a matching row nothing is filled in; the return button still closes the
    // pop-up but marks no bond.
    if (!friendConfig) return;
    ShowModels();
    const BattleBuffConfig* buff = BattleBuffConfig::GetConfigByID(friendConfig->BuffID);
    if (image_Icon && buff) image_Icon->SetSprite(IconSprites::Get(buff->Icon));
    if (text_Nmae) text_Nmae->SetText(Formula::GetLanguage(friendConfig->Name));
    if (text_Des) text_Des->SetText(Description());
    if (image_title) IconSprites::SetByLang(image_title.get(), TitlePicture);
}

// Shows one slot per role, up to SlotCount: a bond of two roles fills slots 0 and 1 and hides slot
// 2. The screen can be shown again, so a used slot gives back its earlier model before it receives
// the new one.
void UINewFriendActive::ShowModels() {
    const auto& roles = friendConfig->Friends;
    for (int i = 0; i < SlotCount; ++i) {
        const bool used = i < static_cast<int>(roles.size());
        if (recTrans_Slots[i]) recTrans_Slots[i]->gameObject()->SetActive(used);
        if (!used) continue;
        RoleModelStage::GiveBack(models[i]);
        if (modelHolders[i]) models[i] = RoleModelStage::Place(modelHolders[i].get(), roles[static_cast<std::size_t>(i)]);
    }
}

// Formats the buff's description with the values of a temporary copy made at the bond's current
// level, or at level 0 when the bond is not among the effective ones. A failed format is logged,
// yet its text is still returned.
std::string UINewFriendActive::Description() const {
    const BattleBuffConfig* buff = BattleBuffConfig::GetConfigByID(friendConfig->BuffID);
    if (!buff) return {};
    const auto& levels = FriendManager::Instance().EffectiveFriendBuffDic();
    const auto level = levels.find(friendConfig->ID);
    BuffManager& buffs = BuffManager::Instance();
    std::shared_ptr<BuffData> copy =
        buffs.CopyBattleBuffData(friendConfig->BuffID, level != levels.end() ? level->second : 0, friendConfig->BuffFrom);
    const std::vector<std::string> none;
    Formula::Formatted text = Formula::TryFormatLanguage(buff->Des, copy ? copy->UpDesList : none);
    if (!text.ok()) Log::Error("策划！！！文本ID" + std::to_string(buff->Des) + "错误！", LogColor::red);
    // The copy goes back only after formatting, which reads its UpDesList.
    if (copy) buffs.RecoveryBattleBuffData(copy);
    return std::move(text.text);
}

void UINewFriendActive::OnClickReturn() {
    UIManager::Instance().Close(Path);
    if (friendConfig) FriendManager::Instance().ActiveNewFriend(friendConfig->ID);
}
