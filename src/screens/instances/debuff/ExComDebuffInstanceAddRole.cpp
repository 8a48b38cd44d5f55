/*
 * Draws one line-up seat from the seated role and, when nobody sits there, from the state of the
 * house floor with the same index. `SetExCom` does all the drawing and remembers its arguments;
 * `Refresh` repeats it when a bus message names this seat. A tap is only passed on to the owner
 * with the seat's index. The bus holds a handler bound to this object, so it has to be
 * unregistered before the object goes.
 */
#include "screens/instances/debuff/ExComDebuffInstanceAddRole.h"

#include <any>
#include <string>

#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/RoleInfo.h"
#include "data/community/HouseManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"

using ExComParts::Child;
using ExComParts::ChildRect;

ExComDebuffInstanceAddRole::ExComDebuffInstanceAddRole(engine::UiRect* root) : recTrans(root) {
    role = ChildRect(root, "_Role");
    text_Level = Child<engine::Text>(root, "_Role/Text_Level");
    text_Name = Child<engine::Text>(root, "_Role/Text_Name");
    prefab = ChildRect(root, "_Role/_Prefab");
    button_Add = Child<engine::Button>(root, "Button_Add");
    add = ChildRect(root, "Button_Add/_Add");
    text_Condition = Child<engine::Text>(root, "Text_Condition");
    if (button_Add) button_Add->onClick().AddListener(this, &ExComDebuffInstanceAddRole::OnClick);
    Listen();
}

ExComDebuffInstanceAddRole::~ExComDebuffInstanceAddRole() {
    if (button_Add) button_Add->onClick().RemoveListener(this, &ExComDebuffInstanceAddRole::OnClick);
    // The seat may be destroyed after the bus, so the bus is asked for only while it exists.
    if (MsgManager::HasInstance())
        MsgManager::Instance().UnRegister(BattleMsg::ChangeDebuffInstanceBattleRole, handler);
}

std::unique_ptr<ExComDebuffInstanceAddRole> ExComDebuffInstanceAddRole::CreateInstance() {
    return ExComParts::Create<ExComDebuffInstanceAddRole>();
}

void ExComDebuffInstanceAddRole::Listen() {
    MsgManager& bus = MsgManager::Instance();
    // Unregistering first keeps a single registration however often this runs; a second one would
    // redraw the seat twice per change.
    bus.UnRegister(BattleMsg::ChangeDebuffInstanceBattleRole, handler);
    bus.Register(BattleMsg::ChangeDebuffInstanceBattleRole, handler);
}

void ExComDebuffInstanceAddRole::SetExCom(int index, std::function<void()> callBack) {
    _index = index;
    _callBack = std::move(callBack);
    const RoleInfo* seated = DebuffInstanceManager::Instance().GetRoleInfoBySite(index);
    if (seated) {
        // The object's name mirrors the state: the role id when seated, "0" for an open empty
        // seat, "-1" for a locked one.
        if (recTrans) recTrans->gameObject()->SetName(std::to_string(seated->roleId));
        ExComParts::Show(add, false);
        ExComParts::Show(text_Condition, false);
        ExComParts::Show(role, true);
        if (button_Add) button_Add->SetInteractable(true);
        CharacterManager& roles = CharacterManager::Instance();
        const PlayerCharacterConfig* config = roles.GetRoleConfig(seated->roleId);
        // The same role row keeps its model; only the level may have changed.
        if (config && config->ID != playID) {
            if (text_Name) text_Name->SetText(Formula::GetLanguage(config->Name));
            // The old model goes back to the stage before its reference is overwritten by the new
            // one.
            RoleModelStage::GiveBack(model);
            model = RoleModelStage::Place(prefab.get(), seated->roleId);
            playID = config->ID;
        }
        if (text_Level) text_Level->SetText(std::to_string(seated->roleLevel));
        return;
    }
    ExComParts::Show(role, false);
    // The last model stays in place, hidden along with `_Role`. Forgetting its id makes the next
    // seating replace it, even when the same role returns.
    playID = -1;
    const HouseManager& house = HouseManager::Instance();
    const bool open = house.IsUnlockFloor(index);
    // A floor no house level opens has no condition to tell.
    const int unlockLevel = house.UnlockFloorLevel(index);
    // For a floor that opens at house level 3, a locked seat shows the condition with 3, hides the
    // "+" and refuses taps. A negative level hides the text as well.
    ExComParts::Show(text_Condition, !open && unlockLevel >= 0);
    ExComParts::Show(add, open);
    if (button_Add) button_Add->SetInteractable(open);
    if (recTrans) recTrans->gameObject()->SetName(open ? "0" : "-1");
    if (!open && unlockLevel >= 0 && text_Condition)
        text_Condition->SetText(Formula::FormatLanguage(ConditionText, unlockLevel));
}

void ExComDebuffInstanceAddRole::CloseExCom() {
    _index = -1;
    _callBack = nullptr;
    MsgManager::Instance().UnRegister(BattleMsg::ChangeDebuffInstanceBattleRole, handler);
}

void ExComDebuffInstanceAddRole::Refresh(MsgArgs* args) {
    const std::any* a = args ? args->Get(0) : nullptr;
    const int* site = a ? std::any_cast<int>(a) : nullptr;
    // A missing or non-int argument gives a null `site` and is ignored. The index check keeps a
    // closed seat (-1) from answering a message that carries -1. `SetExCom` takes the callback by
    // value, so `_callBack` is copied before it is assigned to itself.
    if (site && *site == _index && _index >= 0) SetExCom(_index, _callBack);
}

void ExComDebuffInstanceAddRole::OnClick() {
    if (onClickAdd) onClickAdd(_index);
}
