#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

struct QiHuoLineConfig;

/// The rules of a trade that the trading screens apply: the day's three offers, how
/// waiting and revealing move along a price line, and what a node is worth.
namespace QiHuoRules {

/// Offers on the buy panel, and nodes on every price line.
constexpr int OfferCount = 3;
constexpr int NodeCount = 5;

/// One offer slot; an id of -1 when the tables had nothing left for the slot.
struct Offer {
    int itemID = -1;
    int lineID = -1;
    int price = 0;
};

/// The nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4).
int Round(float v);
/// `factor` × `basePrice`, rounded.
int OfferPrice(float factor, int basePrice);
/// The price at a node of change `v` (a fraction) from `orPrice`: (v + 1) × `orPrice`, rounded.
int PriceAt(int orPrice, float v);
/// The change at node `k` (1 to 5) of `line`; 0 for a missing line or node, so a short
/// table shows a flat line instead of failing.
float NodeValue(const QiHuoLineConfig* line, int k);
/// A change `v` (a fraction) as the chart and the sale panel write it, to a float's own
/// precision: "+12.5%", "+30%", "-20%", "0%".
std::string ChangeText(float v);

/// Waiting: the reached node moves on, uncovering the next node first when it is the last
/// one shown; both stop at the last node.
void Wait(int& nodeIndex, int& lineIndex);
/// Revealing uncovers one more node, up to the last.
void Reveal(int& nodeIndex);

/// Line ids by `Type`, in table order.
std::map<int, std::vector<int>> LinesByType();
/// The price base of the player's current main stage; 0 without its row.
int CurrentBasePrice();
/// Draws the three offers: one line of each type 1 to 3 in a random slot order, then per
/// slot a commodity taken out of `pool` and its price from `basePrice`. A slot gets -1
/// ids when the pool is empty or its type has no line.
std::array<Offer, OfferCount> DrawOffers(std::vector<int>& pool, const std::map<int, std::vector<int>>& linesByType,
                                         int basePrice);

}  // namespace QiHuoRules
