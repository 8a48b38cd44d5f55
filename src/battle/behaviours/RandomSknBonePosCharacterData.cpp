/*
 * Glides a bone of the character over several frames. RealizationElement drops an earlier glide,
 * begins a new one and hooks Move into the frame updates, and Move unhooks itself once Step
 * reports the end.
 */
#include "battle/behaviours/RandomSknBonePosCharacterData.h"

#include <string>

#include "battle/skills/SkillPlacement.h"
#include "engine/core/Transform.h"

void RandomSknBonePosCharacterAction::RealizationElement() {
    Detach();
    CharacterActionControl* c = Character();
    if (!c) return;
    using Start = SkillPlacement::RandomHandleGlide::Start;
    if (Begin(c, *data, RandomSknBonePosCharacterData::NoBoneError, RandomSknBonePosCharacterData::NoFloorError) !=
        Start::Moving) {
        RealizationElementEnd();
        return;
    }
    movingOn_ = c;
    AddFrame(Frame(move_, &RandomSknBonePosCharacterAction::Move));
    // Without IsEndNext the chain goes on while the bone is still moving.
    if (!data->IsEndNext) RealizationElementEnd();
}

void RandomSknBonePosCharacterAction::Move() {
    if (!Step(data->MoveSpeed)) return;
    Detach();
    if (targetPosTrans.get() && data->IsEndNext) RealizationElementEnd();
}

void RandomSknBonePosCharacterAction::Detach() {
    // The hook comes off the character it was put on, remembered in movingOn_.
    if (CharacterActionControl* c = movingOn_.get(); c && move_.fn) c->UpdateAction.Remove(move_);
    movingOn_ = nullptr;
}

void RandomSknBonePosCharacterAction::OnRecovery() {
    Detach();
    BehaviourElementAction::OnRecovery();
}
