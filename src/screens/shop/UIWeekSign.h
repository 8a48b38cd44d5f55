#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "screens/shop/ExObjWeekSignItem.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

namespace NuvoFramework::Persistent {
struct WeekSignLocalData;
}

/// The weekly sign-in: seven days, today's claimable one taken by the claim button.
/// Arguments: none, or the action to run when the player leaves (the start-up chain's
/// next step). The screen survives between showings; every showing refreshes it.
class UIWeekSign : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/WeekSign/Canvas_WeekSign";
    static constexpr int DayCount = 7;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UIWeekSign() override;

    engine::Ref<engine::Image> image_Title1;
    engine::Ref<engine::Image> image_TAGTitle;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::UiRect> recTrans_LC_500191;
    engine::Ref<engine::UiRect> recTrans_Grid;
    std::unique_ptr<ExObjComBtn01> exObj_Button_Get;
    std::array<std::unique_ptr<ExObjWeekSignItem>, DayCount> exObj_ItemArray;

    /// `SignDay` as last shown.
    int sCurSignDay = 0;
    /// Run on leaving; set only by an opening that passes one.
    std::function<void()> callBack;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh();
    void OnClickGet();
    void OnClickReturn();

private:
    NuvoFramework::Persistent::WeekSignLocalData& LocalData() const;
    void ListenNewDay(bool on);
    bool listening = false;
};
