#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/instances/charfrag/ElementCharFragInstanceChooseFragItem.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// Lets the player pick which role fragment a level of the character-fragment instance
/// pays out. Shown with [0] the level id (`int`) and, optionally, [1] a
/// `std::function<void()>` run whichever way the pop-up is left. Main thread only.
class UICharFragInstanceChooseFragPopup : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceChooseFragPopup";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The level being edited; -1 while none.
    int curLevelId = -1;
    std::function<void()> callBack;
    /// The highlighted fragment's item id, -1 for none.
    int curSelect = -1;
    /// The level's pool as shown: fragments of owned roles first.
    std::vector<int> pool;

    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Button> button_Choose;
    engine::Ref<engine::Image> image_Quality_Bg;
    engine::Ref<engine::Text> text_Quality;
    engine::Ref<RondixVerticalRect> list;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshForSelectFrag();
    void OnRefreshItem(int row, ElementCharFragInstanceChooseFragItem* cell);
    void OnFragClicked(int itemId);
    void OnChooseClicked();
    void OnClickExit();
};
