#include "ui/SoundSwitches.h"

#include "framework/AudioManager.h"
#include "ui/ExComParts.h"

namespace {

constexpr engine::Color White{1, 1, 1, 1};

void Draw(const engine::Ref<engine::Button>& button, const engine::Ref<engine::UiRect>& offMark, float volume) {
    const bool on = volume != 0;
    if (engine::Graphic* graphic = button ? button->targetGraphic() : nullptr)
        graphic->SetColor(on ? White : SoundSwitches::grayColor);
    ExComParts::Show(offMark, !on);
}

float Switched(float volume) { return volume != 0 ? 0.0f : 1.0f; }

}  // namespace

void SoundSwitches::FindMember(engine::Transform* root) {
    button_Sound = ExComParts::Child<engine::Button>(root, "Image/Button_Sound");
    image_OffSound = ExComParts::ChildRect(root, "Image/Button_Sound/_ImageOffSound");
    button_Music = ExComParts::Child<engine::Button>(root, "Image/Button_Music");
    image_OffMusic = ExComParts::ChildRect(root, "Image/Button_Music/_ImageOffMusic");
}

void SoundSwitches::OnAwake() {
    if (button_Sound) button_Sound->onClick().AddListener([this] { OnClickSound(); });
    if (button_Music) button_Music->onClick().AddListener([this] { OnClickMusic(); });
}

void SoundSwitches::RefreshSound() { Draw(button_Sound, image_OffSound, AudioManager::Instance()->VolumeSE()); }

void SoundSwitches::RefreshMusic() { Draw(button_Music, image_OffMusic, AudioManager::Instance()->VolumeBGM()); }

void SoundSwitches::OnClickSound() {
    AudioManager& audio = *AudioManager::Instance();
    audio.SetVolumeSE(Switched(audio.VolumeSE()));
    RefreshSound();
}

void SoundSwitches::OnClickMusic() {
    AudioManager& audio = *AudioManager::Instance();
    audio.SetVolumeBGM(Switched(audio.VolumeBGM()));
    RefreshMusic();
}
