/*
 * Opens role showcases in layers: OpenRole stages the model and stores the role, and OpenGrowth
 * adds a follow-up to run later. ShowGrowth reads the stored role, so it belongs after a
 * successful opening.
 */
#include "screens/roles/RoleShowcaseUI.h"

#include <utility>

#include "data/items/IconSprites.h"
#include "data/battledata/BattleSkillData.h"
#include "ui/SkillDataCopy.h"

using namespace NuvoFramework::UI::Base;

bool RoleShowcaseUI::OpenRole(const char* path, const ShowArgs& args) {
    if (!RoleScreenParts::OpenShowcase(path, args, button_Return.get(), recTrans_char.get(), model)) return false;
    const int* role = ShowArg<int>(args, 0);
    roleID = role ? *role : 0;
    return true;
}

bool RoleGrowthShowcaseUI::OpenGrowth(const char* path, const ShowArgs& args) {
    if (!OpenRole(path, args)) return false;
    const auto* follow = ShowArg<std::function<void()>>(args, 1);
    // An opening without a follow-up clears the one left from before.
    callBack = follow ? *follow : nullptr;
    return true;
}

void RoleGrowthShowcaseUI::ShowGrowth(int star, const char* titleSprite) {
    {
        // The inner block ends the copy's life as soon as the texts are filled.
        SkillDataCopy<BattleSkillData> copy;
        skillInfo.Fill(roleID, star, copy);
    }
    IconSprites::SetByLang(image_NameGrade.get(), titleSprite);
    RoleScreenParts::ShowAttackGain(roleID, text_Attack.get(), text_AddAttack.get());
}

void RoleGrowthShowcaseUI::RunFollowUp() {
    // The callback is emptied before it runs, so it fires once, and one that reopens this showcase
    // can store a new follow-up without losing it.
    if (std::function<void()> follow = std::exchange(callBack, nullptr)) follow();
}
