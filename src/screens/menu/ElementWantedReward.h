#pragma once
#include "ui/cells/ElementItemCount.h"

/// One reward of the bounty the wanted poster shows: its icon and its count.
class ElementWantedReward : public ElementItemCount {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Wanted/Element_WantedReward";

    void UpdateInfo(MsgArgs* args) override;
};
