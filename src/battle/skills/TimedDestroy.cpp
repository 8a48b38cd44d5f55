/*
 * Spends `seconds` frame by frame; a starting 0 destroys the object on the first `Update`.
 */
#include "battle/skills/TimedDestroy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void TimedDestroy::Update() {
    seconds -= engine::Time::deltaTime();
    if (seconds <= 0) engine::Destroy(gameObject());
}
