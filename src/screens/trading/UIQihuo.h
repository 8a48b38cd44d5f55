#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/LineRenderer.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/trading/ExComQihuoItem.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/widgets/ExObj/ExObjQihuoDian.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct QiHuoLineConfig;

/// The trading game, opened by the main menu's trading button. While nothing is held it
/// shows the buy panel: three offers, the trades left today and the cool-down after a
/// sale, with the offers' line hints for an advert or diamonds. While a commodity is held
/// it shows the holding panel: its price chart of five nodes, waiting, revealing the next
/// node for an advert or diamonds, and selling, which opens the sale screen. The offers
/// are drawn once per screen object and kept while it lives. Closed without destruction.
class UIQihuo : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Qihuo/Canvas_Qihuo";
    static constexpr const char* ShellPath = "Prefabs/UI/Qihuo/Canvas_QiHuoItemShell";
    static constexpr int OfferCount = 3;
    static constexpr int DotCount = 6;
    static constexpr int LineYCount = 7;
    /// The grid line of a change of 0.
    static constexpr int ZeroLineY = 3;
    /// The second holding-panel refresh, in unscaled seconds.
    static constexpr float ShellRefreshDelay = 0.45f;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::array<int, OfferCount> ItemIDs{};
    std::array<int, OfferCount> LineIDs{};
    std::array<int, OfferCount> PriceArr{};
    std::map<int, std::vector<int>> typeLineIDList;
    std::vector<int> BuyItemIDs;
    bool isRefreshItem = false;
    float lastBuyTime = 0;
    float downTime = -1;
    float oldTime = 0;
    int curItemID = 0;
    int orPrice = 0;
    int curPrice = 0;
    /// The held commodity's line, looked up anew at every holding-panel refresh.
    const QiHuoLineConfig* curLineConfig = nullptr;
    int curNode = 0;
    int curNodeLine = 0;
    float orY = 0;
    engine::Color addColor{58 / 255.0f, 144 / 255.0f, 112 / 255.0f, 1};
    engine::Color delColor{190 / 255.0f, 26 / 255.0f, 40 / 255.0f, 1};
    engine::Ref<engine::LineRenderer> lineRenderer;

    engine::Ref<engine::UiRect> recTrans_Buy;
    engine::Ref<engine::UiRect> recTrans_BuyGuShen;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn1;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoPrice;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Text> text_BuyNum;
    engine::Ref<engine::UiRect> recTrans_LC_500170;
    engine::Ref<engine::Text> text_DownTime;
    std::array<std::unique_ptr<ExComQihuoItem>, OfferCount> exCom_QihuoItems;
    engine::Ref<engine::UiRect> recTrans_Shell;
    engine::Ref<engine::UiRect> recTrans_ShellGuShen;
    engine::Ref<engine::UiRect> recTrans_GetUpDownDes;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn2;
    std::unique_ptr<ExComVideoBtn01> exCom_GetUpDown;
    engine::Ref<engine::UiRect> recTrans_LC_500077;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_OrPrice;
    engine::Ref<engine::Text> text_CurPrice;
    std::unique_ptr<ExObjComBtn01> exObj_WaitObj;
    std::unique_ptr<ExObjComBtn01> exObj_ShellObj;
    std::array<engine::Ref<engine::UiRect>, LineYCount> lineY;
    std::array<engine::Ref<engine::UiRect>, DotCount> lineX;
    std::array<std::unique_ptr<ExObjQihuoDian>, DotCount> exObj_QihuoDians;

    ~UIQihuo() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    /// Disarms the paid buttons and gives the top bar back its coins, wood and diamonds.
    void OnClose() override;

    /// The buy panel: the cool-down, then the offers, drawn on the first refresh only.
    void SetBuy();
    /// Each frame while the cool-down runs; removes itself at its end and refreshes.
    void OnCountDown();
    /// The holding panel from the record.
    void SetShell();
    /// The chart up to the revealed nodes and the line up to the reached one.
    void NextPrice();
    void OnClickWaitClick();
    /// Closes at once and opens the sale at the reached node's change.
    void OnClickShell();
    void OnClickExit();
    /// The reveal of the offers' hints, paid by `way`.
    void OnOffersHintPaid(DOT_ClaimWay way);
    /// The reveal of the next node, paid by `way` (`Video` or `Diamond`).
    void OnNodeRevealPaid(DOT_ClaimWay way);

private:
    void ListenCountDown(bool on);
    void ArmPaidButtons();
    /// The change at node `k` of the held line.
    float NodeValue(int k) const;
    /// Reads as null once the screen is gone, for the delayed refresh.
    std::shared_ptr<UIQihuo*> self_ = std::make_shared<UIQihuo*>(this);
    engine::HandlerKey countDownKey_{};
    bool countingDown_ = false;
};
