#pragma once
#include <cstdint>

#include "data/items/ItemConfigData.h"

/// How the recruit screen pays for a draw and hands its results to the player.
namespace RecruitCredit {

/// Takes `price` of `itemId` for a draw and reports it; false, with nothing taken, when
/// the balance is short.
bool Pay(int itemId, std::int64_t price);
/// Gives back a price taken for a draw that yielded nothing.
void Refund(int itemId, std::int64_t price);
/// Credits one result: fragments for an owned role, else the role itself (whose
/// unlock fragments come and go again, so the balance stays). True for a new role, whose
/// count then becomes its `UnlockFrag`. `statisticFirst` orders the task statistic
/// before the item event, as the ten-draw does.
bool Credit(ItemDataNum& result, bool statisticFirst);

}  // namespace RecruitCredit
