#pragma once
#include <string>

/// What a screen opens when the player lacks the coins for something: the coin purchase
/// pop-up while diamonds and a video purchase of the coin offer are at hand, else the
/// in-app coin offers. Main thread only.
namespace CoinShortfall {

/// The resource offer of coins, in the video-resource and shortage-offer tables.
constexpr int CoinOfferID = 1000;

/// The in-app offers [1000] with fewer diamonds than a skip costs, no video purchase of
/// the coin offer left today or that offer cooling down; otherwise the coin purchase
/// pop-up [1000, callback], whose callback opens the in-app offers when it brought no
/// coins and the shortage row lists a product. A screen that cannot open is logged
/// under `owner`.
void Open(const std::string& owner);

}  // namespace CoinShortfall
