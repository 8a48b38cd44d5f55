/*
 * Shows a passive skill at the level the role has learned, switching between the locked and the
 * learned look on each call. The level is looked up every time, so a call after an upgrade shows
 * the new values.
 */
#include "screens/roles/ExComPassiveInfo.h"

#include "config/SkillPassiveConfig.h"
#include "data/items/IconSprites.h"
#include "framework/Formula.h"
#include "screens/roles/SkillTexts.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::Child;

ExComPassiveInfo::ExComPassiveInfo(engine::UiRect* trans) : PassiveInfoPanel(trans) {
    recTrans_Lock = ExComParts::ChildRect(trans, "Image_Icon/_Lock");
    text_Level = Child<engine::Text>(trans, "Text_Name/Text_Level");
    text_LC_500264 = Child<engine::Text>(trans, "LC_500264");
}

std::unique_ptr<ExComPassiveInfo> ExComPassiveInfo::CreateInstance() { return ExComParts::Create<ExComPassiveInfo>(); }

void ExComPassiveInfo::SetExCom(int roleId, int passiveId, std::function<void()> callBack) {
    _roleid = roleId;
    const int level = SkillTexts::LearnedLevel(roleId, passiveId);
    ExComParts::Show(text_Level, level >= 1);
    ExComParts::Show(recTrans_Lock, level < 1);
    if (level >= 1 && text_Level) text_Level->SetText(Formula::FormatLanguage(LevelText, level));
    ExComParts::Show(text_LC_500264, level >= SkillTexts::MaxPassiveLevel());
    if (const SkillPassiveConfig* skill = SkillPassiveConfig::GetConfigByID(passiveId)) {
        // `ShowTexts` counts levels from 0, hence the subtraction: a shown level of 3 is passed as
        // 2.
        ShowTexts(*skill, SkillTexts::ShownLevel(level) - 1, roleId);
        IconSprites::SetByLang(image_Icon.get(), SkillTexts::PassiveIconName(*skill));
    }
    _callBack = std::move(callBack);
    ExComParts::Show(recTrans, true);
}

// Only drops the callback and the role; the panel's visibility is not touched here.
void ExComPassiveInfo::CloseExCom() {
    _callBack = nullptr;
    _roleid = -1;
}
