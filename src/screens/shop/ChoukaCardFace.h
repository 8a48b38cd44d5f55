#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace NuvoFramework::Persistent {
struct ItemConfigData;
}
using NuvoFramework::Persistent::ItemConfigData;

/// The face of a drawn block in the older card draw, shared by its cards and its result
/// cells: the quality frames, the icon, the new mark, the name and the count under
/// "Content/Open", and the outer light.
struct ChoukaCardFace {
    explicit ChoukaCardFace(engine::Transform* root);

    /// Both frames in the block's quality colour, its icon and its count.
    void ShowBlock(const ItemConfigData& display, int count) const;

    engine::Ref<engine::Image> image_QuideLight;
    engine::Ref<engine::Image> image_Quide;
    engine::Ref<engine::Image> image_FragIcon;
    engine::Ref<engine::Image> image_New;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Image> image_QuideLight2;
};
