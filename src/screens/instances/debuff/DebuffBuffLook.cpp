/*
 * Turns a buff id into the icon, name and description a screen draws, looking up the config row on
 * each call and treating an unknown id as nothing to show.
 */
#include "screens/instances/debuff/DebuffBuffLook.h"

#include "config/BattleBuffConfig.h"
#include "framework/Formula.h"
#include "ui/SkillDataCopy.h"
#include "ui/SpriteAtlasHelper.h"

namespace DebuffBuffLook {

void Icon(engine::Image* image, int buffId) {
    const BattleBuffConfig* row = BattleBuffConfig::GetConfigByID(buffId);
    if (image && row) image->SetSprite(SpriteAtlasHelper::Instance().GetSprite(row->Icon));
}

std::string Name(int buffId) {
    const BattleBuffConfig* row = BattleBuffConfig::GetConfigByID(buffId);
    return row ? Formula::GetLanguage(row->Name) : std::string();
}

std::string Description(int buffId) {
    const BattleBuffConfig* row = BattleBuffConfig::GetConfigByID(buffId);
    if (!row) return {};
    // The data pointer comes from this copy, so the copy must live until the returned text has
    // been built.
    SkillDataCopy<BuffData> copy;
    const BuffData* data = copy.Take(buffId, 0, -1);
    return data && !data->UpDesList.empty() ? Formula::FormatLanguage(row->Des, data->UpDesList.front())
                                            : Formula::GetLanguage(row->Des);
}

}  // namespace DebuffBuffLook
