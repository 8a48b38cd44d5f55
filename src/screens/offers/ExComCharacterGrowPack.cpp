/*
 * Shows a pack's role in the role panel and fills the one reward list that belongs to the skill
 * block on view.
 */
#include "screens/offers/ExComCharacterGrowPack.h"

#include "config/GrowPacksConfig.h"
#include "data/offers/GrowPack.h"
#include "screens/offers/GrowPackCells.h"
#include "ui/listview/RondixVerticalRect.h"

ExComCharacterGrowPack::ExComCharacterGrowPack(engine::UiRect* root) : recTrans(root) {
    role.Bind(root);
    loop_EvolutionRewards = ExComParts::Child<RondixVerticalRect>(root, "_Evolution/Scroll View");
    loop_PlainRewards = ExComParts::Child<RondixVerticalRect>(root, "_Plain/Scroll View");
}

void ExComCharacterGrowPack::SetExCom(const GrowPack& pack, std::function<void()>) {
    const GrowPacksConfig* row = pack.Config();
    roleID = row ? row->RoleId : 0;
    // The role goes in before the panel is asked which block it shows; a pack without a config row
    // passes role 0.
    role.Show(roleID);
    RondixVerticalRect* list = role.ShowsEvolution() ? loop_EvolutionRewards.get() : loop_PlainRewards.get();
    FillPackRewards<ElementGrowPack>(list, &pack);
}
