#include "framework/GameDriver.h"

#include "engine/core/Shader.h"
#include "engine/core/Time.h"

void GameDriver::Update() {
    struct SetShaderTime {
        // Screen shaders animate from it whatever the game's time scale, so it is set
        // every frame, even when a subscriber threw.
        ~SetShaderTime() { engine::Shader::SetGlobalFloat("_UnScaledTime", engine::Time::unscaledTime()); }
    } setTime;
    InvokeIfAny(UpdateEventHandler);
}

void GameDriver::FixedUpdate() { InvokeIfAny(FixedUpdateEventHandler); }
void GameDriver::LateUpdate() { InvokeIfAny(LateUpdateEventHandler); }
