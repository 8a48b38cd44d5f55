#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The pop-up that lets the player mark up to a given number of the offered items and
/// hands the marked ones, with their counts, to a callback on confirm.
/// Shown with: [0] `std::vector<int>` ids, [1] `std::vector<int>` counts, [2] `int` how
/// many may be chosen, [3] `CallBack`.
class UIChooseItemPopup : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_ChooseItemPopup";
    static constexpr const char* DescPrefix = "剩余选择 : ";
    using Choice = std::map<int, int>;
    using CallBack = std::function<void(const Choice&)>;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    CallBack callBack;
    std::vector<int> chooseAbleItemID;
    std::vector<int> chooseAbleItemNum;
    int chooseAbleCount = 0;
    Choice choosedItems;
    engine::Ref<engine::Text> text_ChooseDesc;
    engine::Ref<engine::Button> button_Choose;
    engine::Ref<RondixVerticalRect> loop_List1;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

    void OnItemClicked(int itemId);
    void OnClickExit();
    void RefreshForSelectFrag();
    /// The count offered at `row`; 0 where the count list is shorter than the id list.
    int CountAt(int row) const;

private:
    void SetUIType();
};
