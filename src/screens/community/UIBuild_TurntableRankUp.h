#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/community/UIBuildRankUp.h"
#include "ui/core/ScreenRegistration.h"

/// The turntable's rank-up pop-up: the frame, with the reward factor of the previous
/// level beside the new one, in percent.
class UIBuild_TurntableRankUp : public UIBuildRankUp {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Turntable/Canvas_Build_TurntableRankUp";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Text> text_Num1Add;
    engine::Ref<engine::Image> image_Title;

    void FindMember() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
};
