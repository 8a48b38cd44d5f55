#pragma once

/// The tutorial steps the house screens lead on to once the second and the third floor
/// are reached.
namespace HouseGuides {

/// After a purchase that raised no level.
void AfterPurchase();
/// When the new-piece pop-up closes.
void AfterNewPiece();

}  // namespace HouseGuides
