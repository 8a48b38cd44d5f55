#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// What an activity gacha tab drew, for display only: the tab has credited it already.
/// Shown with: [0] `std::vector<ItemDataNum>`, [1] `std::function<void()>` on close.
class UICongratObtainingActivity : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/CombinationActivity/Canvas_CongratObtainingActivity";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::vector<ItemDataNum> dataList;
    std::function<void()> CallBack;
    engine::Ref<RondixVerticalRect> loop_ItemList;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void FillRow(int row, BaseScrollElement* cell);
    void OnClickExit();
};
