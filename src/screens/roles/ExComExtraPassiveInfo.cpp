#include "screens/roles/ExComExtraPassiveInfo.h"

#include "config/SkillPassiveConfig.h"
#include "data/items/IconSprites.h"
#include "screens/roles/SkillTexts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using ExComParts::Child;

ExComExtraPassiveInfo::ExComExtraPassiveInfo(engine::UiRect* trans) : recTrans(trans) {
    button_Close = Child<engine::Button>(trans, "Button_Close");
    bg = ExComParts::ChildRect(trans, "_bg");
    image_Icon = Child<engine::Image>(trans, "Image_Icon");
    text_Des = Child<engine::Text>(trans, "Text_Des");
    text_CDDes = Child<engine::Text>(trans, "Text_CDDes");
    text_Name = Child<engine::Text>(trans, "Text_Name");
    recTrans_NameIcon = ExComParts::ChildRect(trans, "_NameIcon");
    if (button_Close) button_Close->onClick().AddListener(this, &ExComExtraPassiveInfo::Hide);
}

ExComExtraPassiveInfo::~ExComExtraPassiveInfo() {
    if (button_Close) button_Close->onClick().RemoveListener(this, &ExComExtraPassiveInfo::Hide);
}

std::unique_ptr<ExComExtraPassiveInfo> ExComExtraPassiveInfo::CreateInstance() {
    return ExComParts::Create<ExComExtraPassiveInfo>();
}

void ExComExtraPassiveInfo::SetExCom(int roleId, int passiveId, engine::Vector3 worldPosition) {
    if (const SkillPassiveConfig* skill = SkillPassiveConfig::GetConfigByID(passiveId)) {
        // The extra skills have no learned level: they are shown at their first.
        const SkillTexts::Passive shown = SkillTexts::DescribePassive(*skill, 0, roleId);
        if (text_Name) text_Name->SetText(SkillTexts::PassiveName(*skill));
        if (text_CDDes) text_CDDes->SetText(SkillTexts::CoolDown(shown.skillSpceTime));
        if (text_Des) text_Des->SetText(shown.des);
        if (image_Icon) image_Icon->SetOverrideSprite(IconSprites::Get(skill->IconBG));
    }
    if (!recTrans) return;
    const engine::Transform* global = UIManager::HasInstance() ? UIManager::Instance().TransGlobal.get() : nullptr;
    const bool left = global && worldPosition.x < global->position().x;
    if (left != isLeft) {
        isLeft = left;
        const engine::Vector2 pivot = recTrans->pivot();
        recTrans->SetPivot({1 - pivot.x, pivot.y});
        if (bg) bg->SetLocalScale({-bg->localScale().x, 1, 1});
    }
    recTrans->SetPosition(worldPosition);
    ExComParts::Show(recTrans, true);
}

void ExComExtraPassiveInfo::Hide() { ExComParts::Show(recTrans, false); }
