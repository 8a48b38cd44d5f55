#include "battle/behaviours/RandomSknBonePosCharacterData.h"

#include <string>

#include "battle/skills/SkillPlacement.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/Log.h"

void RandomSknBonePosCharacterAction::RealizationElement() {
    Detach();
    CharacterActionControl* c = Character();
    if (!c) return;
    targetPosTrans = SkillPlacement::SkeletonChild(c, data->BoneName);
    engine::Transform* bone = targetPosTrans.get();
    if (!bone) {
        Log::Error(RandomSknBonePosCharacterData::NoBoneError + data->BoneName, LogColor::red);
        RealizationElementEnd();
        return;
    }
    const auto glide = SkillPlacement::StartRandomHandleMove(*c, *bone, *data, RandomSknBonePosCharacterData::NoFloorError);
    if (glide) targerPos = glide->goal;
    if (!glide || glide->done) {
        RealizationElementEnd();
        return;
    }
    direc = glide->direc;
    movingOn_ = c;
    AddFrame(Frame(move_, &RandomSknBonePosCharacterAction::Move));
    if (!data->IsEndNext) RealizationElementEnd();
}

void RandomSknBonePosCharacterAction::Move() {
    engine::Transform* bone = targetPosTrans.get();
    if (bone && !SkillPlacement::GlideStep(*bone, targerPos, direc, data->MoveSpeed, engine::Time::deltaTime()))
        return;
    Detach();
    if (bone && data->IsEndNext) RealizationElementEnd();
}

void RandomSknBonePosCharacterAction::Detach() {
    if (CharacterActionControl* c = movingOn_.get(); c && move_.fn) c->UpdateAction.Remove(move_);
    movingOn_ = nullptr;
}

void RandomSknBonePosCharacterAction::OnRecovery() {
    Detach();
    BehaviourElementAction::OnRecovery();
}
