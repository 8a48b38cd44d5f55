/*
 * Fills the inherited panel with a skill's first-level texts, then mirrors and moves it to the
 * tapped icon before showing it. An unknown skill id leaves the previous texts and icon in place.
 */
#include "screens/roles/ExComExtraPassiveInfo.h"

#include "config/SkillPassiveConfig.h"
#include "data/items/IconSprites.h"
#include "screens/roles/SkillTexts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

std::unique_ptr<ExComExtraPassiveInfo> ExComExtraPassiveInfo::CreateInstance() {
    return ExComParts::Create<ExComExtraPassiveInfo>();
}

void ExComExtraPassiveInfo::SetExCom(int roleId, int passiveId, engine::Vector3 worldPosition) {
    if (const SkillPassiveConfig* skill = SkillPassiveConfig::GetConfigByID(passiveId)) {
        // The extra skills have no learned level: they are shown at their first.
        ShowTexts(*skill, 0, roleId);
        if (image_Icon) image_Icon->SetOverrideSprite(IconSprites::Get(skill->IconBG));
    }
    if (!recTrans) return;
    const engine::Transform* global = UIManager::HasInstance() ? UIManager::Instance().TransGlobal.get() : nullptr;
    const bool left = global && worldPosition.x < global->position().x;
    // Both changes below are toggles, so they may run only when the side changes: a pivot x of 1
    // becomes 0, and a second pass would turn it back to 1. Without a global transform the side
    // counts as right.
    if (left != isLeft) {
        isLeft = left;
        const engine::Vector2 pivot = recTrans->pivot();
        recTrans->SetPivot({1 - pivot.x, pivot.y});
        if (bg) bg->SetLocalScale({-bg->localScale().x, 1, 1});
    }
    recTrans->SetPosition(worldPosition);
    ExComParts::Show(recTrans, true);
}
