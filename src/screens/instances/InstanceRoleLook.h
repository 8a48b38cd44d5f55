#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// How the line-up cells of the instance hubs draw a role. Main thread only.
namespace InstanceRoleLook {

/// The two colours of the role's quality at its current star; null images are skipped.
void TintQuality(int roleId, engine::Image* first, engine::Image* second);
/// The role's portrait, with its equipment variant.
void Portrait(int roleId, engine::Image* icon);
/// The role's formatted power.
void Power(int roleId, engine::Text* text);

}  // namespace InstanceRoleLook
