#pragma once
#include <string>

#include "screens/offers/TimedOfferPopup.h"
#include "ui/core/ScreenRegistration.h"

class RondixHorizontalRect;

/// The goods offer: every entry of `SellGoodsDic` ("BG/Scroll View") until the offer ends,
/// for an advert, or for diamonds only when no advert is available. Leaving it forfeits
/// the offer as buying does. The top bar steps aside while it shows.
class UIBuyAds : public TimedOfferPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_BuyAds";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<RondixHorizontalRect> loop_Goods;

    void FindMember() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickReturn() override;

protected:
    std::int64_t EndTime() const override;
    void Claim(int way) override;
};
