#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"

/// The sound-effect and music switches that the settings screen and the battle pause menu
/// share: "Image/Button_Sound" and "Image/Button_Music" under a screen's animated root,
/// each with its off mark. A press sets the volume to 0 when it is not 0, else to 1, so
/// the stored values are always 0 or 1; any volume above 0 shows as on.
class SoundSwitches {
public:
    static constexpr engine::Color grayColor{0.8f, 0.8f, 0.8f, 1};

    engine::Ref<engine::Button> button_Sound, button_Music;
    engine::Ref<engine::Transform> image_OffSound, image_OffMusic;

    /// Finds the two buttons and their marks under `root`; a missing one is left empty.
    void FindMember(engine::Transform* root);
    /// Binds the presses; call once, from the screen's `OnAwake`.
    void BindClicks();
    void RefreshSound();
    void RefreshMusic();
    void OnClickSound();
    void OnClickMusic();
};
