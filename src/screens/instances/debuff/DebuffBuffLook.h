#pragma once
#include <string>

#include "engine/ui/Image.h"

/// How the debuff instance's screens draw one battle buff. Main thread only.
namespace DebuffBuffLook {

/// The buff's icon, the sprite its `BattleBuffConfig` row names; a null image or an
/// unknown buff is skipped.
void Icon(engine::Image* image, int buffId);
/// The buff's localized name; empty for an unknown buff.
std::string Name(int buffId);
/// The buff's description at level 0: its `Des` text filled with the first level text of
/// the buff data's copy (plain when it has none). The copy is returned before this ends.
std::string Description(int buffId);

}  // namespace DebuffBuffLook
