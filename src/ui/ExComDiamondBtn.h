#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// The shared pay-with-diamonds button over one instance of its template. While armed
/// it keeps the top bar's diamond slot in view and restores the slot when disarmed.
class ExComDiamondBtn {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_DiamondBtn";
    using CallBack = std::function<void(bool, const std::any&)>;

    engine::Ref<engine::RectTransform> recTrans;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Text> text_Num;

    explicit ExComDiamondBtn(engine::RectTransform* trans);
    ExComDiamondBtn(const ExComDiamondBtn&) = delete;
    ExComDiamondBtn& operator=(const ExComDiamondBtn&) = delete;
    /// Arms the button; arming again replaces the price and callback (one listener at a time).
    void SetExCom(std::int64_t price, CallBack callBack, std::any arg, bool showAdd, std::function<bool()> preCheck = nullptr);
    void CloseExCom();
    void SetActive(bool on);
    /// Greys the button when it cannot be clicked.
    void SetEnable(bool on);
    void OnClick();

private:
    struct HudSlot {
        engine::TextAlignment anchor;
        bool add;
        bool shown;
    };
    std::int64_t price_ = 0;
    CallBack callBack_;
    std::any arg_;
    std::function<bool()> preCheck_;
    bool armed_ = false;
    std::optional<HudSlot> hudState_;
};
