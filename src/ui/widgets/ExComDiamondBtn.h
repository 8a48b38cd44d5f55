#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"

/// The shared pay-with-diamonds button over one instance of its template. It only takes
/// the diamonds: the embedding screen grants the effect in its callback. While armed it
/// keeps the top bar's diamond slot in view and gives the bar back as it found it when
/// disarmed. Main thread only.
class ExComDiamondBtn {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_DiamondBtn";
    static constexpr const char* BuyDiamondPath = "Prefabs/UI/Shop/Canvas_BuyDiamond";
    /// (paid, the arg given to `SetExCom`).
    using CallBack = std::function<void(bool, const std::any&)>;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Text> text_Num;

    explicit ExComDiamondBtn(engine::UiRect* trans);
    ExComDiamondBtn(const ExComDiamondBtn&) = delete;
    ExComDiamondBtn& operator=(const ExComDiamondBtn&) = delete;
    /// Unhooks the button, which may outlive the wrapper.
    ~ExComDiamondBtn();
    static std::unique_ptr<ExComDiamondBtn> CreateInstance();
    void OnInite() {}

    /// Arms the button at `num` diamonds. The first call after construction or
    /// `CloseExCom` records the bar's state and brings its diamond slot into view, with
    /// its "+" as `isShowAdd` says; arming again replaces price and callback only.
    void SetExCom(std::int64_t num, CallBack aCallBack, std::any arg, bool isShowAdd,
                  std::function<bool()> willClick = nullptr);
    /// Disarms the button and restores the bar state recorded by the first `SetExCom`.
    void CloseExCom();
    void SetActive(bool isActive);
    /// Greys the button when it cannot be clicked.
    void SetEnable(bool isEnable);
    void OnBtnClicked();

private:
    CallBack _callBack;
    std::int64_t _num = 0;
    std::any _arg;
    std::function<bool()> _willClick;
    bool hasRecordedHudState = false;
    engine::TextAlignment previousTextAnchor = engine::TextAlignment::MiddleCenter;
    bool previousActive = false;
    bool previousShowAdd = false;

    void RecordHudState();
};
