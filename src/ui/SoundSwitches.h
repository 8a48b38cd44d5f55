#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Transform;
}

/// The sound-effect and music switches that the settings screen and the battle pause menu
/// share: "Image/Button_Sound" and "Image/Button_Music" under a screen's animated root,
/// each with its off mark. A press switches a volume that is not 0 to 0, else to 1, so
/// the stored settings only ever hold 0 or 1 from here; a switch reads on for any volume
/// but 0. Main thread only; the host screen keeps the object as long as its template.
class SoundSwitches {
public:
    /// The tint of a switched-off button.
    static constexpr engine::Color grayColor{0.8f, 0.8f, 0.8f, 1};

    engine::Ref<engine::Button> button_Sound;
    engine::Ref<engine::UiRect> image_OffSound;
    engine::Ref<engine::Button> button_Music;
    engine::Ref<engine::UiRect> image_OffMusic;

    /// Binds the two buttons and their marks under `root`.
    void FindMember(engine::Transform* root);
    /// Adds the two click handlers; once, when the host screen is built.
    void OnAwake();

    void RefreshSound();
    void RefreshMusic();
    void OnClickSound();
    void OnClickMusic();
};
