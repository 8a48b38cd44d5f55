/*
 * Looks up a role's colours, portrait and power by its id and puts them on the images and texts of
 * a cell; it keeps no state.
 */
#include "screens/instances/InstanceRoleLook.h"

#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "framework/Formula.h"
#include "ui/widgets/RankVfx.h"
#include "ui/SpriteAtlasHelper.h"

namespace InstanceRoleLook {

// An unknown role or quality returns early and leaves the images as they were, so a reused cell
// keeps its former tint.
void TintQuality(int roleId, engine::Image* first, engine::Image* second) {
    const PlayerCharacterConfig* role = CharacterManager::Instance().GetRoleConfig(roleId);
    const PlayerQualityConfig* quality = role ? PlayerQualityConfig::GetConfigByID(role->Quality) : nullptr;
    if (!quality) return;
    RankVfx::Tint(first, quality->Color1);
    RankVfx::Tint(second, quality->Color2);
}

void Portrait(int roleId, engine::Image* icon) {
    if (icon)
        icon->SetSprite(
            SpriteAtlasHelper::Instance().GetSprite(CharacterManager::Instance().GetPlayerCharacterIconPath(roleId, true)));
}

// The power is counted anew on each call, not cached here.
void Power(int roleId, engine::Text* text) {
    if (text) text->SetText(Formula::FormatNumber(CharacterManager::Instance().CountPower(roleId)));
}

}  // namespace InstanceRoleLook
