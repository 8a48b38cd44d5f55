/*
 * Shows what a role gains at its next star. A cell is either built around an existing subtree or
 * taken from the pool by CreateInstance, and is filled by a direct ShowRole call or through the
 * refresh callback of whoever owns the list. The children are bound when the subtree is linked,
 * before either way of filling.
 */
#include "screens/roles/ElementRoleInfoUpStar.h"

#include "config/RoleTypeConfig.h"
#include "config/SkillBaseConfig.h"
#include "data/roles/CharacterManager.h"
#include "resources/SpawnManager.h"
#include "ui/SkillDataCopy.h"
#include "ui/LevelTexts.h"
#include "ui/widgets/ExComParts.h"

ElementRoleInfoUpStar::ElementRoleInfoUpStar(engine::UiRect* trans, RefreshCallBackFn refresh)
    : RefreshCallBack(std::move(refresh)) {
    SetLinkedTrans(trans);
    recTrans = trans;
}

std::unique_ptr<ElementRoleInfoUpStar> ElementRoleInfoUpStar::CreateInstance() {
    // The pool knows its templates by name, the last piece of the path.
    const std::string path = AssetsName;
    engine::SceneObject* obj = SpawnManager::Instance().SpwanObject(path.substr(path.rfind('/') + 1));
    // A missing template or an object without a UI rect ends in null, so callers have to check the
    // result.
    auto* rect = obj ? dynamic_cast<engine::UiRect*>(obj->transform()) : nullptr;
    return rect ? std::make_unique<ElementRoleInfoUpStar>(rect, nullptr) : nullptr;
}

void ElementRoleInfoUpStar::FindMember() {
    engine::UiRect* root = Root();
    image_self = root ? root->gameObject()->GetComponent<engine::Image>() : nullptr;
    engine::UiRect* star = ExComParts::ChildRect(root, "ExComStar");
    // Without the star child the pointer stays null, and ShowRole leaves out the star row.
    exCom_Star = star ? std::make_unique<ExComStar>(star) : nullptr;
    text_UpStarDes = Child<engine::Text>("Text_UpStarDes");
    text_LC_500260 = Child<engine::Text>("LC_500260");
    text_LC_500101 = Child<engine::Text>("LC_500101");
}

void ElementRoleInfoUpStar::SetElement() {
    if (RefreshCallBack) RefreshCallBack(this, index);
}

void ElementRoleInfoUpStar::ShowRole(int roleId) {
    CharacterManager& roles = CharacterManager::Instance();
    const int star = roles.GetStarByRoleID(roleId);
    const int next = star + 1;
    const SkillBaseConfig* skill = SkillBaseConfig::GetConfigByID(roles.GetMainSkillId(roleId, -1));
    SkillDataCopy<BattleSkillData> copy;
    if (skill) {
        // The skill data is taken for the next star, while the star row below shows the present
        // one. The text is built while the copy is still held.
        const BattleSkillData* data = copy.Take(skill->ID, next, roleId);
        const std::vector<std::string> none;
        if (text_UpStarDes) text_UpStarDes->SetText(LevelTexts::Description(skill->UpDes, data ? data->UpDesList : none));
    }
    if (exCom_Star) exCom_Star->SetExCom(star);
    const RoleTypeConfig* type = RoleTypeConfig::GetConfigByID(roleId);
    // Stars index StartRoleID from 0. With 5 entries, a role at star 3 has next = 4 and more is
    // true; at star 4, next = 5 and the last-star label shows.
    const bool more = type && next < static_cast<int>(type->StartRoleID.size());
    ExComParts::Show(text_LC_500260, more);
    ExComParts::Show(text_LC_500101, !more);
}
