#pragma once
#include <functional>
#include <optional>
#include <string>

#include "framework/GameDriverTick.h"
#include "screens/offers/AdOrDiamondPopup.h"
#include "ui/core/ScreenRegistration.h"

/// A resource the player is short of, sold for an advert or diamonds a number of times a
/// day with a cool-down after each use: the `VideoResourcesConfig` row of argument 0, and
/// an optional result callback (argument 1) told whether the player bought. Bricks sell
/// for diamonds only.
class UIBuyPopup : public AdOrDiamondPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_BuyPopup";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The advert placement of a resource row, or none for a row the offer does not sell.
    static std::optional<AD_Placement> PlacementOf(int rowId);
    /// The amount the last cleared stage gives for `itemId`; 0 before any stage is cleared.
    static int AmountOf(int itemId);

    int rowId = 0;
    int itemId = 0;
    int amount = 0;
    /// Whole seconds left of the cool-down.
    std::int64_t remaining = 0;
    float curTime = 0;
    std::function<void(bool)> callBack;

    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickReturn() override;

protected:
    void Claim(int way) override;

private:
    void Tick();
    void EnableByUses();
    GameDriverTick coolDown_;
};
