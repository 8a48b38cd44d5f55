#include "screens/roles/ExComPassiveInfo.h"

#include "config/SkillPassiveConfig.h"
#include "data/items/IconSprites.h"
#include "framework/Formula.h"
#include "screens/roles/SkillTexts.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::Child;

ExComPassiveInfo::ExComPassiveInfo(engine::UiRect* trans) : recTrans(trans) {
    button_Close = Child<engine::Button>(trans, "Button_Close");
    bg = ExComParts::ChildRect(trans, "_bg");
    image_Icon = Child<engine::Image>(trans, "Image_Icon");
    recTrans_Lock = ExComParts::ChildRect(trans, "Image_Icon/_Lock");
    text_Des = Child<engine::Text>(trans, "Text_Des");
    text_CDDes = Child<engine::Text>(trans, "Text_CDDes");
    text_Name = Child<engine::Text>(trans, "Text_Name");
    text_Level = Child<engine::Text>(trans, "Text_Name/Text_Level");
    recTrans_NameIcon = ExComParts::ChildRect(trans, "_NameIcon");
    text_LC_500264 = Child<engine::Text>(trans, "LC_500264");
    if (button_Close) button_Close->onClick().AddListener(this, &ExComPassiveInfo::Hide);
}

ExComPassiveInfo::~ExComPassiveInfo() {
    if (button_Close) button_Close->onClick().RemoveListener(this, &ExComPassiveInfo::Hide);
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
        const SkillTexts::Passive shown =
            SkillTexts::DescribePassive(*skill, SkillTexts::ShownLevel(level) - 1, roleId);
        if (text_Name) text_Name->SetText(SkillTexts::PassiveName(*skill));
        if (text_CDDes) text_CDDes->SetText(SkillTexts::CoolDown(shown.skillSpceTime));
        if (text_Des) text_Des->SetText(shown.des);
        IconSprites::SetByLang(image_Icon.get(), SkillTexts::PassiveIconName(*skill));
    }
    _callBack = std::move(callBack);
    ExComParts::Show(recTrans, true);
}

void ExComPassiveInfo::CloseExCom() {
    _callBack = nullptr;
    _roleid = -1;
}

void ExComPassiveInfo::Hide() { ExComParts::Show(recTrans, false); }
