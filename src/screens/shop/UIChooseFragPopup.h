#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// Picks the fragment of the choose-able pack from two lists by role quality. Shown with
/// [0] `std::function<void()>` run when the pop-up exits, chosen or not.
class UIChooseFragPopup : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_ChooseFragPopup";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int curSelect = -1;
    std::function<void()> callBack;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Button> button_Choose;
    engine::Ref<engine::UiRect> recTrans_Content;
    engine::Ref<RondixVerticalRect> loop_ListQuility_3;
    engine::Ref<RondixVerticalRect> loop_ListQuility_4;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

    void Redraw();
    void Select(int frag);
    void Choose();
    void Exit();
};
