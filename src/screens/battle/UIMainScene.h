/*
 * Opens the main battle's prefab as a skill bar whose buttons are made as `ExComSkill` and found
 * by the node prefix "ExCom_Skill (".
 */
#pragma once
#include <string>

#include "screens/battle/ExComSkill.h"
#include "screens/battle/SkillBarScreen.h"
#include "ui/core/ScreenRegistration.h"

/// The main battle's bar of six `ExComSkill` buttons.
class UIMainScene : public SkillBarScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/MainBattle/Canvas_MainScene";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    UIMainScene() : SkillBarScreen(&SkillButtonRow::Make<ExComSkill>, "ExCom_Skill (") {}
    // The unchecked cast relies on the constructor's factory making `ExComSkill` buttons; change
    // both together.
    ExComSkill* Button(int i) const { return static_cast<ExComSkill*>(ButtonCore(i)); }
};
