#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "ui/AnimationManager.h"
#include "ui/CustomText/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The first-launch intro: two pages of pictures, five of them in the player's language,
/// and two buttons that both leave it and start the first main-level battle.
class UITutorialOpen : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Tutorial/Canvas_TutorialOpen";
    static constexpr int FirstStage = 100001;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::UiRect> recTrans_1, recTrans_2, recTrans_3, recTrans_4;
    engine::Ref<engine::UiRect> recTrans_5, recTrans_6, recTrans_7;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Button> button_Skip;
    engine::Ref<CustomText::Text> text_LC_500190;
    AnimationManager::Anims anims;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClickExit();

    /// Installs the main battle of `stageId`.
    static void StartMainBattle(int stageId);

private:
    void SetUIType();
};
