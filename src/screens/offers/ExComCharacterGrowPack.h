#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "screens/offers/GrowPackRolePanel.h"
#include "ui/widgets/ExComParts.h"

class RondixVerticalRect;
namespace NuvoFramework::Persistent {
struct GrowPack;
}

/// The role page of one role pack: the role panel and the rewards of the visible skill
/// block ("_Evolution/Scroll View" or "_Plain/Scroll View").
class ExComCharacterGrowPack {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/GrowPack/ExCom_CharacterGrowPack";

    engine::Ref<engine::UiRect> recTrans;
    int roleID = 0;
    GrowPackRolePanel role;
    engine::Ref<RondixVerticalRect> loop_EvolutionRewards;
    engine::Ref<RondixVerticalRect> loop_PlainRewards;

    explicit ExComCharacterGrowPack(engine::UiRect* root);
    static std::unique_ptr<ExComCharacterGrowPack> CreateInstance() { return ExComParts::Create<ExComCharacterGrowPack>(); }
    void SetExCom(const NuvoFramework::Persistent::GrowPack& pack, std::function<void()> unused = nullptr);
};
