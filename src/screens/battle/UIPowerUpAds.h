#pragma once
#include <any>
#include <string>

#include "ui/popups/VideoOrDiamondPopup.h"
#include "ui/core/ScreenRegistration.h"

/// The offer to start the current main stage with the power-up buff, for an advert or a
/// fixed price in diamonds; the battle starts at once, without taking stamina. Opened by
/// the level page's power-up button without arguments. Main thread only.
class UIPowerUpAds : public VideoOrDiamondPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/MainBattle/Canvas_PowerUpAds";
    static constexpr const char* TitleSprite = "Img_PowerUpAds004";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

    /// The advert's result: on success the offer closes and the powered-up battle starts.
    void OnLookEnd(bool success, const std::any& extra = {});
    /// The diamond button's result (it has taken the diamonds, or offered to buy them).
    void OnPurchasedByDiamondCallBack(bool success, const std::any& extra = {});
};
