#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The sale of the held commodity, opened by the trading screen with [commodity id,
/// purchase price, change at the reached node]. It shows both prices and the rise or
/// fall, and pays the sale price on receive (or return), twice that price after a rise
/// or no change by an advert or diamonds, and the sale price after a fall by an advert or
/// diamonds. Each way ends the trade and closes the screen; one sale per show, however
/// often the player taps during the close. Closed without destruction.
class UIQiHuoItemShell : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Qihuo/Canvas_QiHuoItemShell";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int itemID = 0;
    int orPrice = 0;
    float updown = 0;
    int curPrice = 0;

    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_OrNum;
    engine::Ref<engine::Text> text_CurNum;
    engine::Ref<engine::UiRect> recTrans_up;
    engine::Ref<engine::Text> text_Up;
    engine::Ref<engine::UiRect> recTrans_down;
    engine::Ref<engine::Text> text_Down;
    engine::Ref<engine::UiRect> recTrans_No;
    std::unique_ptr<ExComVideoBtn01> exCom_Button_DoubleVideo;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn1;
    std::unique_ptr<ExComVideoBtn01> exCom_Button_OrGetVideo;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn2;
    std::unique_ptr<ExObjComBtn01> exObj_ReceiveRewards;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    /// Disarms the four paid buttons.
    void OnClose() override;

    void OnClickReceive();
    /// Pays `amount` coins, ends the trade and closes; way 0 receive, 1 double by advert,
    /// 2 fall by advert, 3 double by diamonds, 4 fall by diamonds. Nothing once a way ran.
    void Sell(int amount, int way);
    /// A way has run since the show.
    bool Sold() const { return sold_; }

private:
    bool sold_ = false;
};
