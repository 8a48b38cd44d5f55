/*
 * Runs the on/off switches for sound effects and music. FindMember must come before BindClicks,
 * which adds listeners to the buttons found there. A click flips the volume in AudioManager, saves
 * the settings and repaints from the volume read back. No on/off state is kept here, so the
 * Refresh methods can also be called by themselves.
 */
#include "ui/SoundSwitches.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/Image.h"
#include "framework/AudioManager.h"
#include "ui/core/EngineHelper.h"
#include "ui/widgets/ExComParts.h"

namespace {

void ShowSwitch(engine::Button* button, engine::Transform* mark, float volume) {
    // Zero is off and other volumes count as on, so 0.3 shows a lit button.
    const bool on = volume != 0;
    engine::Graphic* graphic = nullptr;
    if (button) {
        graphic = button->targetGraphic();
        // Used when the button names no target graphic. With neither, the colour is skipped and
        // the off mark is still updated.
        if (!graphic) graphic = button->gameObject()->GetComponent<engine::Image>();
    }
    if (graphic) graphic->SetColor(on ? engine::Color{1, 1, 1, 1} : SoundSwitches::grayColor);
    if (mark) mark->gameObject()->SetActive(!on);
}

// Goes to full or silent: 0.3 becomes 0, and the next click gives 1, because the earlier level is
// not remembered.
float Switched(float volume) { return volume != 0 ? 0.0f : 1.0f; }

// Written at once, as the language choice is: the player's switch outlives an app that the
// phone ends without a proper quit.
void Keep() { engine::StoredSettings::Save(); }

}  // namespace

void SoundSwitches::FindMember(engine::Transform* root) {
    button_Sound = ExComParts::Child<engine::Button>(root, "Image/Button_Sound");
    button_Music = ExComParts::Child<engine::Button>(root, "Image/Button_Music");
    // A null root leaves the marks empty, which ShowSwitch accepts.
    image_OffSound = root ? EngineHelper::FindTheChildNode(root, "Image/Button_Sound/_ImageOffSound") : nullptr;
    image_OffMusic = root ? EngineHelper::FindTheChildNode(root, "Image/Button_Music/_ImageOffMusic") : nullptr;
}

void SoundSwitches::BindClicks() {
    if (button_Sound) button_Sound->onClick().AddListener(this, &SoundSwitches::OnClickSound);
    if (button_Music) button_Music->onClick().AddListener(this, &SoundSwitches::OnClickMusic);
}

void SoundSwitches::RefreshSound() {
    ShowSwitch(button_Sound.get(), image_OffSound.get(), AudioManager::Instance()->VolumeSE());
}

void SoundSwitches::RefreshMusic() {
    ShowSwitch(button_Music.get(), image_OffMusic.get(), AudioManager::Instance()->VolumeBGM());
}

void SoundSwitches::OnClickSound() {
    AudioManager& audio = *AudioManager::Instance();
    // The new volume is set first, because Keep then saves and RefreshSound reads it back.
    audio.SetVolumeSE(Switched(audio.VolumeSE()));
    Keep();
    RefreshSound();
}

void SoundSwitches::OnClickMusic() {
    AudioManager& audio = *AudioManager::Instance();
    audio.SetVolumeBGM(Switched(audio.VolumeBGM()));
    Keep();
    RefreshMusic();
}
