#pragma once
#include <string>

#include "screens/battle/SkillBarScreen.h"
#include "screens/battle/miner/ExComMinerSceneSkill.h"
#include "ui/core/ScreenRegistration.h"

/// The mining battle's bar of six `ExComMinerSceneSkill` buttons; kept through a
/// close-all that is not forced.
class UIMinerScene : public SkillBarScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/Miner/Canvas_MinerScene";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    UIMinerScene() : SkillBarScreen(&SkillButtonRow::Make<ExComMinerSceneSkill>, "ExCom_MinerSceneSkill (") {}
    ExComMinerSceneSkill* Button(int i) const { return static_cast<ExComMinerSceneSkill*>(ButtonCore(i)); }

    void FindMember() override;
};
