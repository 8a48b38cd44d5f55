/*
 * Switches a character to the configured camp and keeps its former camp for the undo; a value that
 * is no single camp is skipped.
 */
#include "battle/behaviours/CharacterStateElements.h"

#include <string>

#include "framework/Log.h"

void ChangeCampCharacterAction::Apply(CharacterActionControl& c) {
    // Stored before the check, so `Undo` has the character's own camp even after a rejected value.
    oldcampTP = c.CampType;
    const auto camp = static_cast<CampTP>(data->Camp);
    if (camp != CampTP::Player && camp != CampTP::Enemy && camp != CampTP::Other) {
        Log::Error("策划数据错误: " + data->TypeName + " 的 Camp " + std::to_string(data->Camp) + " 不是阵营, 已跳过",
                   LogColor::red);
        return;
    }
    c.ChangeCamp(camp);
}
