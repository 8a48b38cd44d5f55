#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

/// The one component of the first scene: installs logging, fixes the language, builds the
/// loading screen and starts the start-up controller.
class LoadingStart : public engine::Behaviour {
public:
    /// The first scene's "Configs" object; it survives scene changes.
    static inline engine::Ref<engine::SceneObject> ConfigsObj;

    /// The first scene: "Configs", the root canvas with its global layer, and this component.
    static engine::SceneObject* BuildFirstScene();

protected:
    void Awake() override;
    void Start() override;
};
