/*
 * Fills and places the bond tooltip. The constructor looks up the parts by name and ties the close
 * button to `Hide`; `SetExCom` shows the panel and writes the bond's name, buff text and required
 * roles, or a single message when there is no bond. `ShowUnder` moves the panel first and then
 * fills it the same way.
 */
#include "ui/widgets/ExComFriendBuffInfo.h"

#include "config/FriendConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "framework/Formula.h"
#include "ui/BondTexts.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::Child;

ExComFriendBuffInfo::ExComFriendBuffInfo(engine::UiRect* trans) : recTrans(trans) {
    button_Close = Child<engine::Button>(trans, "Button_Close");
    text_Name = Child<engine::Text>(trans, "Text_Name");
    text_LC_500262 = Child<engine::Text>(trans, "LC_500262");
    text_FriendBuffDes = Child<engine::Text>(trans, "Text_FriendBuffDes");
    text_LC_500263 = Child<engine::Text>(trans, "LC_500263");
    text_FriendBuffNeedName = Child<engine::Text>(trans, "Text_FriendBuffNeedName");
    if (button_Close) button_Close->onClick().AddListener(this, &ExComFriendBuffInfo::Hide);
}

ExComFriendBuffInfo::~ExComFriendBuffInfo() {
    // The listener points at this object, so it must go before the object does.
    if (button_Close) button_Close->onClick().RemoveListener(this, &ExComFriendBuffInfo::Hide);
}

std::unique_ptr<ExComFriendBuffInfo> ExComFriendBuffInfo::CreateInstance() {
    return ExComParts::Create<ExComFriendBuffInfo>();
}

void ExComFriendBuffInfo::SetExCom(int friendId, int buffLevel, std::function<void()> aCallBack) {
    callBack = std::move(aCallBack);
    id = friendId;
    ExComParts::Show(recTrans, true);
    // Bond 0 means none: looked up quietly.
    const FriendConfig* bond = friendId == 0 ? nullptr : FriendConfig::GetConfigByID(friendId);
    // `text_FriendBuffDes` is left out because it also carries the message for a missing bond.
    // Each call sets the other parts again, so a tooltip reused after an empty bond gets them
    // back.
    for (const auto* part : {&text_Name, &text_FriendBuffNeedName, &text_LC_500262, &text_LC_500263})
        ExComParts::Show(*part, bond != nullptr);
    if (!bond) {
        if (text_FriendBuffDes) text_FriendBuffDes->SetText(Formula::GetLanguage(NoBondText));
        return;
    }
    if (text_Name) text_Name->SetText(Formula::GetLanguage(bond->Name));
    if (text_FriendBuffDes) text_FriendBuffDes->SetText(BondTexts::BuffDescription(*bond, buffLevel));
    CharacterManager& roles = CharacterManager::Instance();
    std::string names;
    for (std::size_t i = 0; i < bond->Friends.size(); ++i) {
        const int role = bond->Friends[i];
        const PlayerCharacterConfig* config = roles.GetRoleConfig(role, -1);
        const std::string name = config ? Formula::GetLanguage(config->Name) : std::string();
        // Each name is coloured by itself, red when its role has no entry in `RoleToSite`. For
        // roles A and B with only A placed, the result is plain A, a comma, then B in red. A role
        // without a config adds an empty name but keeps its comma.
        names += (i ? "," : "") + Formula::StrRed(name, !roles.RoleToSite.contains(role));
    }
    if (text_FriendBuffNeedName) text_FriendBuffNeedName->SetText(names);
}

// Unlike `Hide`, which the close button uses, this also forgets the bond and the owner's callback.
void ExComFriendBuffInfo::CloseExCom() {
    callBack = nullptr;
    id = -1;
    Hide();
}

void ExComFriendBuffInfo::Hide() { ExComParts::Show(recTrans, false); }

void ExComFriendBuffInfo::ShowUnder(const engine::UiRect* slot, int friendId, int buffLevel) {
    // Only x is taken from the slot; the panel keeps its own height.
    if (recTrans && slot) recTrans->SetAnchorPosition({slot->anchorPosition().x, recTrans->anchorPosition().y});
    SetExCom(friendId, buffLevel);
}
