/*
 * Binds the shared skill bar to this mode. The constructor passes the base a factory for the
 * buttons and the name prefix of their nodes, and `Button` hands the buttons back under their
 * concrete type.
 */
#pragma once
#include <string>

#include "screens/battle/SkillBarScreen.h"
#include "screens/battle/charfrag/ExComCharFragInstanceSceneSkill.h"
#include "ui/core/ScreenRegistration.h"

/// The character-fragment battle's bar of six `ExComCharFragInstanceSceneSkill` buttons.
class UICharFragInstanceScene : public SkillBarScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceScene";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    UICharFragInstanceScene()
        : SkillBarScreen(&SkillButtonRow::Make<ExComCharFragInstanceSceneSkill>, "ExCom_CharFragInstanceSceneSkill (") {}
    // The unchecked cast holds because the factory given to the constructor makes this type;
    // changing one means changing the other.
    ExComCharFragInstanceSceneSkill* Button(int i) const {
        return static_cast<ExComCharFragInstanceSceneSkill*>(ButtonCore(i));
    }
};
