#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "ui/CustomText/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The first battle's hints: four panels shown one after another over the paused battle;
/// the fourth tap resumes it and closes the screen.
class UISceneGuideHit : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Tutorial/Canvas_SceneGuideHit";
    static constexpr int HitCount = 4;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int clickIndex = 0;
    engine::Ref<engine::Button> button_Next;
    engine::Ref<CustomText::Text> text_LC_500019;
    std::array<engine::Ref<engine::UiRect>, HitCount> recTrans_HitArray;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickNext();

private:
    void SetUIType();
    void ShowHit(int index, bool on);
};
