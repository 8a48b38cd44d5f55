/*
 * Decides which house guide to start after a purchase or a new piece, from the guide steps already
 * saved. Each floor's chain opens once its `Reached` step is saved and moves on as its `Done`
 * steps are saved. The two floors are checked independently.
 */
#include "screens/community/HouseGuides.h"

#include "data/account/GuideManager.h"

namespace HouseGuides {

namespace {

// The second floor's chain, then the third floor's.
constexpr int SecondFloorReached = 1524;
constexpr int SecondFloorStart = 1531;
constexpr int SecondFloorDone = 1532;
constexpr int SecondFloorNext = 1401;
constexpr int ThirdFloorReached = 2350;
constexpr int ThirdFloorStart = 4204;
constexpr int ThirdFloorDone = 4205;
constexpr int ThirdFloorSecond = 4301;
constexpr int ThirdFloorSecondDone = 4304;
constexpr int ThirdFloorLast = 4521;
constexpr int ThirdFloorLastDone = 4525;

bool Saved(int step) { return GuideManager::Instance().IsSaveGuide(step); }
void Start(int step) { GuideManager::Instance().StartGuide(step); }

}  // namespace

void AfterPurchase() {
    if (Saved(SecondFloorReached) && !Saved(SecondFloorDone)) Start(SecondFloorStart);
    if (Saved(ThirdFloorReached) && !Saved(ThirdFloorDone)) Start(ThirdFloorStart);
}

// Goes further along the chains than `AfterPurchase`, which starts only the first guide of each
// floor.
void AfterNewPiece() {
    if (Saved(SecondFloorReached)) {
        if (!Saved(SecondFloorDone))
            Start(SecondFloorStart);
        else if (!Saved(SecondFloorNext))
            Start(SecondFloorNext);
    }
    // With 2350 and 4205 saved, 4301 starts; once 4304 is saved too it is 4521, until 4525 ends
    // the chain.
    if (Saved(ThirdFloorReached) && !Saved(ThirdFloorLastDone)) {
        if (!Saved(ThirdFloorDone))
            Start(ThirdFloorStart);
        else if (!Saved(ThirdFloorSecondDone))
            Start(ThirdFloorSecond);
        else
            Start(ThirdFloorLast);
    }
}

}  // namespace HouseGuides
