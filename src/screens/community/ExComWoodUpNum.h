#pragma once
#include "ui/widgets/ExComUpNum.h"

/// A wood gain floating up over the woodshed. The framework clears its pool at a restart.
struct ExComWoodUpNum : ExComUpNum<ExComWoodUpNum> {
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Woodshed/ExCom_WoodUpNum";
};
