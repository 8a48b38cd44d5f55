#pragma once
#include <cstdint>

#include "framework/GameDriverTick.h"
#include "screens/offers/AdOrDiamondPopup.h"

/// The main stage's timed offers for an advert or diamonds: the time left in whole seconds
/// with text 206 ("BG/Text_Time"), in red once the offer is over, when both buttons are
/// disabled.
class TimedOfferPopup : public AdOrDiamondPopup {
public:
    static constexpr int SecondsText = 206;

    std::int64_t leftTime = 0;
    float curTime = 0;

    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

protected:
    /// The offer's end, in game-clock seconds.
    virtual std::int64_t EndTime() const = 0;

private:
    void ShowLeft();
    void Tick();
    GameDriverTick tick_;
};
