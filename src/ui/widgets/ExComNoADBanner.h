#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "platform/AD_Placement.h"

/// The small banner beside an advert button that offers the advert-free card: its
/// button opens the card pop-up with the lifetime and ad-free cards.
class ExComNoADBanner {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/NoAD/ExCom_NoADBanner";
    static constexpr const char* MonthlyCardPopupPath = "Prefabs/UI/Shop/Canvas_MonthlyCardPopup";
    /// The lifetime card in either form and the ad-free card.
    static inline const std::vector<int> OfferedCards{90, 100, 10};

    AD_Placement placement = AD_Placement::None;
    /// Stored by `SetExCom`; the click does not use it.
    std::function<void()> callBack;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;

    explicit ExComNoADBanner(engine::UiRect* root);
    ExComNoADBanner(const ExComNoADBanner&) = delete;
    ExComNoADBanner& operator=(const ExComNoADBanner&) = delete;
    ~ExComNoADBanner();
    static std::unique_ptr<ExComNoADBanner> CreateInstance();

    void SetExCom(AD_Placement aPlacement, std::function<void()> aCallBack);
    void CloseExCom();

private:
    void OnClick();
};
