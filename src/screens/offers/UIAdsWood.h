#pragma once
#include <string>

#include "screens/offers/TimedOfferPopup.h"
#include "ui/core/ScreenRegistration.h"

/// The wood offer: the last cleared stage's `Buy106` wood until the offer ends. The first
/// purchase of the account also goes to the attribution service.
class UIAdsWood : public TimedOfferPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_AdsWood";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    /// The daily counter that marks the attribution event as sent.
    static constexpr const char* FirstBuyFunc = "LookVideoSellWoods-1";
    /// The attribution service's tokens of the first wood purchase; a build may set its own.
    static inline std::string WoodsToken = "zqa131";
    static inline std::string WoodsTokenIOS = "zqa130";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int amount = 0;

    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

protected:
    UIFlag Flag() const override { return UIFlag::Fix; }
    std::int64_t EndTime() const override;
    void Claim(int way) override;
};
