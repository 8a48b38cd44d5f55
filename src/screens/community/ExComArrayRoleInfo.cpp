/*
 * Shows a role's model, level and name, or an add button when there is no role. The constructor
 * binds the nodes, SetExCom switches between the two looks, and ReleaseModel gives back the model
 * on a change of role and on destruction. The stored id decides whether SetExCom does any work.
 */
#include "screens/community/ExComArrayRoleInfo.h"

#include <string>

#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "framework/Formula.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"
#include "ui/core/EngineHelper.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::Child;

ExComArrayRoleInfo::ExComArrayRoleInfo(engine::UiRect* root) : recTrans(root) {
    button_AddRole = Child<engine::Button>(root, "Button_AddRole");
    text_Condition = Child<engine::Text>(root, "Button_AddRole/Text_Condition");
    recTrans_Unlock = ExComParts::ChildRect(root, "_Unlock");
    image_LevelBg = Child<engine::Image>(root, "_Unlock/Image_LevelBg");
    text_Level = Child<engine::Text>(root, "_Unlock/Text_Level");
    text_Name = Child<engine::Text>(root, "_Unlock/Text_Name");
    recTrans_Prefab = ExComParts::ChildRect(root, "_Unlock/_Prefab");
}

ExComArrayRoleInfo::~ExComArrayRoleInfo() { ReleaseModel(); }

std::unique_ptr<ExComArrayRoleInfo> ExComArrayRoleInfo::CreateInstance() { return ExComParts::Create<ExComArrayRoleInfo>(); }

void ExComArrayRoleInfo::SetExCom(int aID, CallBack callBack) {
    // An unchanged role skips the reload of its model; the callback passed with it is not taken
    // either.
    if (aID == _id) return;
    _callBack = std::move(callBack);
    _id = aID;
    if (aID < 1) {
        // The model hangs under _Unlock, so hiding that node hides it too; it is released only
        // with the next role or the widget.
        ExComParts::Show(recTrans_Unlock, false);
        ExComParts::Show(button_AddRole, true);
        return;
    }
    // The old model goes before the new one is hung under the same node, so two never stand there
    // together.
    ReleaseModel();
    ExComParts::Show(recTrans_Unlock, true);
    ExComParts::Show(button_AddRole, false);
    CharacterManager& roles = CharacterManager::Instance();
    const RoleInfo* info = roles.GetRoleInfo(aID);
    const std::string path = roles.GetPlayerCharacterPrefabPath(aID, true, false, true, info);
    if (engine::SceneObject* model = path.empty() ? nullptr : RsLoadManager::Instance().Get(path); model && recTrans_Prefab) {
        EngineHelper::AddChildNodeToParentNode(recTrans_Prefab.get(), model->transform());
        roleModel = model;
    }
    // A role without info is shown at level 0.
    if (text_Level) text_Level->SetText(std::to_string(info ? info->roleLevel : 0));
    const PlayerCharacterConfig* config = roles.GetRoleConfig(aID, -1);
    if (text_Name) text_Name->SetText(config ? Formula::GetLanguage(config->Name) : std::string());
}

void ExComArrayRoleInfo::CloseExCom() {
    _callBack = nullptr;
    // No role has id -1, so the next SetExCom with the same role draws it afresh.
    _id = -1;
}

void ExComArrayRoleInfo::ReleaseModel() {
    if (roleModel) RsLoadManagerSystem::Destroy(roleModel.get());
    roleModel = nullptr;
}
