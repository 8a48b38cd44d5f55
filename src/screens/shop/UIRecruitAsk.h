#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// Asks whether to leave the card-draw pool with cards left; "do not ask again today"
/// holds for the rest of the day. Argument: the action that leaves, run only when the
/// player confirms.
class UIRecruitAsk : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Recruit/Canvas_RecruitAsk";
    /// The day's marker of "do not ask again".
    static constexpr const char* FuncName = "UIRecruitAsk";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::Image> image_Title;
    engine::Ref<engine::Button> button_Exite;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Toggle> toggle_No;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickExite();
    void OnClickReturn();

private:
    std::function<void()> callBack;
};
