#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The current chapter's achievements with their claims. It re-lists on every change of
/// the achievements and closes itself once no chapter is left. Opened with an action by
/// the home page's pop-up chain, which runs once whichever way the screen closes.
class UIAchievement : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Achievement/Canvas_Achievement";
    static constexpr int TitleText = 511089;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UIAchievement() override;

    std::function<void()> m_callBack;
    engine::Ref<RondixVerticalRect> loop_List;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh();
    void OnClickExit();

private:
    void Listen(bool on);
    /// Runs the stored end action, at most once.
    void RunCallBack();

    bool listening = false;
};
