/*
 * Draws a battle site from the current role and house data and turns taps into a placement or a
 * level screen. `SetExCom` is the single drawing path: the owner calls it with a site, and the
 * message handler calls it again with the stored index. The model is the costly part, so `playID`
 * remembers which row was drawn and lets a redraw skip the load. Taps read the role and selection
 * state afresh instead of trusting the last drawing.
 */
#include "screens/roles/ExComAddRole.h"

#include <string>

#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/community/HouseManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"
#include "screens/roles/UIAdvancedRoleLevelChild.h"
#include "screens/roles/UIRoleLevelChild.h"
#include "ui/core/EngineHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using ExComParts::Child;

namespace {
// Site 2 is the tutorial's: its name stays "0" unless it holds the tutorial's role.
constexpr int GuideSite = 2;
constexpr int GuideRole = 9003;

void SetName(const engine::Ref<engine::UiRect>& root, const std::string& name) {
    if (root) root->gameObject()->SetName(name);
}
}  // namespace

ExComAddRole::ExComAddRole(engine::UiRect* root) : recTrans(root) {
    recTrans_Role = ExComParts::ChildRect(root, "_Role");
    image_CHR_BG = Child<engine::Image>(root, "_Role/CHR_BG");
    image_LevelBg = Child<engine::Image>(root, "_Role/Image_LevelBg");
    text_Level = Child<engine::Text>(root, "_Role/Text_Level");
    text_Name = Child<engine::Text>(root, "_Role/Text_Name");
    recTrans_Prefab = ExComParts::ChildRect(root, "_Role/_Prefab");
    recTrans_Vfx_Point = ExComParts::ChildRect(root, "_Role/_Prefab/_Vfx_Point");
    button_Role = Child<engine::Button>(root, "_Role/Button_Role");
    button_Add = Child<engine::Button>(root, "Button_Add");
    image_Add = Child<engine::Image>(root, "Button_Add/_Add");
    text_Condition = Child<engine::Text>(root, "Text_Condition");
    if (button_Add) button_Add->onClick().AddListener(this, &ExComAddRole::OnClickAdd);
    if (button_Role) button_Role->onClick().AddListener(this, &ExComAddRole::OnClickRole);
    MsgManager& bus = MsgManager::Instance();
    // Dropping the handler before adding it keeps it on the bus once, so one message causes one
    // redraw.
    bus.UnRegister(BattleMsg::ChangeBattleRole, changeHandler_);
    bus.Register(BattleMsg::ChangeBattleRole, changeHandler_);
}

ExComAddRole::~ExComAddRole() {
    // During shutdown the bus may be gone before this object, so it is asked for only while it
    // exists.
    if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::ChangeBattleRole, changeHandler_);
}

void ExComAddRole::SetExCom(int site, std::function<void()> aCallBack) {
    index = site;
    CharacterManager& roles = CharacterManager::Instance();
    if (const RoleInfo* occupant = roles.GetRoleInfoBySite(site)) {
        const int roleId = occupant->roleId;
        SetName(recTrans, std::to_string(roleId));
        ExComParts::Show(button_Add, false);
        ExComParts::Show(text_Condition, false);
        ExComParts::Show(recTrans_Role, true);
        const PlayerCharacterConfig* row = roles.GetRoleConfig(roleId, occupant->Star);
        // A role with equipment may have changed its look without changing its row.
        if (row && (roles.HasEquipmentConfig(roleId) || playID != row->ID)) {
            if (text_Name) text_Name->SetText(Formula::GetLanguage(row->Name));
            RebuildModel(roleId);
        }
        if (row) {
            ExComParts::Show(recTrans_Vfx_Point, row->Quality >= CommonData::Current().RecruitQualityProject);
            // Stored after the comparison above, which needs the id from the previous drawing.
            playID = row->ID;
        }
        if (text_Level) text_Level->SetText(std::to_string(occupant->roleLevel));
        // Must follow the naming above, because it overrides it: role 1006 on site 2 ends up as
        // "0", while role 9003 keeps "9003".
        if (site == GuideSite && roleId != GuideRole) SetName(recTrans, "0");
    } else {
        // The old model stays under the hidden holder until the next rebuild removes it. Resetting
        // the id makes that rebuild happen even when the same role comes back.
        playID = -1;
        ExComParts::Show(recTrans_Role, false);
        HouseManager& house = HouseManager::Instance();
        const bool open = house.IsUnlockFloor(site);
        // A floor no house level opens has no condition to tell.
        const int unlockLevel = house.UnlockFloorLevel(site);
        // An open site shows the add button, and a locked one shows its condition only if some
        // house level opens it. With a negative unlock level neither appears, and the name is
        // still "-1".
        ExComParts::Show(text_Condition, !open && unlockLevel >= 0);
        ExComParts::Show(button_Add, open);
        SetName(recTrans, open ? "0" : "-1");
        if (!open && unlockLevel >= 0 && text_Condition)
            text_Condition->SetText(Formula::FormatLanguage(LockedText, unlockLevel));
    }
    callBack = std::move(aCallBack);
}

void ExComAddRole::RebuildModel(int roleId) {
    if (!recTrans_Prefab) return;
    // Taken off the holder before it goes, so it counts no more and no lookup finds it.
    if (recTrans_Prefab->childCount() > 1)
        if (engine::Transform* old = recTrans_Prefab->Find(ModelName)) {
            old->SetParent(nullptr);
            RsLoadManagerSystem::Destroy(old->gameObject());
        }
    CharacterManager& roles = CharacterManager::Instance();
    const std::string path = roles.GetPlayerCharacterPrefabPath(roleId, true, false, true, roles.GetRoleInfo(roleId));
    engine::SceneObject* model = path.empty() ? nullptr : RsLoadManager::Instance().Get(path);
    // The old model is already gone at this point, so a role without a path or a loadable prefab
    // leaves the holder without a model.
    if (!model) return;
    EngineHelper::AddChildNodeToParentNode(recTrans_Prefab.get(), model->transform());
    model->SetName(ModelName);
}

// Only the constructor registers the handler, so a later `SetExCom` would draw the site but no
// longer follow messages.
void ExComAddRole::CloseExCom() {
    callBack = nullptr;
    index = -1;
    if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::ChangeBattleRole, changeHandler_);
}

void ExComAddRole::OnChangeBattleRole(MsgArgs* args) {
    const std::any* a = args ? args->Get(0) : nullptr;
    const int* site = a ? std::any_cast<int>(a) : nullptr;
    // The pointer form of any_cast yields null for a value of another type, so such messages are
    // ignored like empty ones. The test for a non-negative index keeps a closed site from matching
    // a message that carries -1.
    if (site && *site == index && index >= 0) SetExCom(index);
}

void ExComAddRole::Place() {
    // Written before the broadcast, so listeners that end the selection already find the role on
    // its site.
    CharacterManager::Instance().SetRoleInfoSite(index, CharacterManager::Instance().CurSelectRoleID);
    MsgManager::Instance().Broadcast(BattleMsg::UI_PitchRoleEnd);
}

void ExComAddRole::OnClickAdd() {
    if (CharacterManager::Instance().CurSelectRoleID > 0) Place();
}

void ExComAddRole::OnClickRole() {
    CharacterManager& roles = CharacterManager::Instance();
    // Placing takes priority over opening a screen: while a role is selected, a tap on an occupied
    // site puts the selected role there.
    if (roles.CurSelectRoleID > 0) return Place();
    const RoleInfo* occupant = roles.GetRoleInfoBySite(index);
    if (!occupant) return;
    const int roleId = occupant->roleId;
    const char* screen = roles.CanSkillEvolution(roleId) ? UIAdvancedRoleLevelChild::Path : UIRoleLevelChild::Path;
    UIManager::Instance().ShowOrLog(screen, "ExComAddRole", {roleId});
}
