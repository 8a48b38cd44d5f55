/*
 * Looks up the panel's nodes by name under one root and ties the close button to the object's
 * lifetime: the constructor adds the listener and the destructor removes it. Every node except the
 * root is tested before use, so a template lacking one still shows the rest.
 */
#include "screens/roles/PassiveInfoPanel.h"

#include "config/SkillPassiveConfig.h"
#include "screens/roles/SkillTexts.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::Child;

PassiveInfoPanel::PassiveInfoPanel(engine::UiRect* trans) : recTrans(trans) {
    button_Close = Child<engine::Button>(trans, "Button_Close");
    bg = ExComParts::ChildRect(trans, "_bg");
    image_Icon = Child<engine::Image>(trans, "Image_Icon");
    text_Des = Child<engine::Text>(trans, "Text_Des");
    text_CDDes = Child<engine::Text>(trans, "Text_CDDes");
    text_Name = Child<engine::Text>(trans, "Text_Name");
    recTrans_NameIcon = ExComParts::ChildRect(trans, "_NameIcon");
    if (button_Close) button_Close->onClick().AddListener(this, &PassiveInfoPanel::Hide);
}

PassiveInfoPanel::~PassiveInfoPanel() {
    // The listener holds a pointer to this object, so a click after destruction would call into
    // freed memory if it stayed registered.
    if (button_Close) button_Close->onClick().RemoveListener(this, &PassiveInfoPanel::Hide);
}

void PassiveInfoPanel::ShowTexts(const SkillPassiveConfig& skill, int level, int roleId) {
    // One description call supplies both the cool-down and the text, so the two lines describe the
    // same level.
    const SkillTexts::Passive shown = SkillTexts::DescribePassive(skill, level, roleId);
    if (text_Name) text_Name->SetText(SkillTexts::PassiveName(skill));
    if (text_CDDes) text_CDDes->SetText(SkillTexts::CoolDown(shown.skillSpceTime));
    if (text_Des) text_Des->SetText(shown.des);
}

void PassiveInfoPanel::Hide() { ExComParts::Show(recTrans, false); }
