/*
 * Collects the ids of the whole debuff table and hands them to the shared list screen to draw.
 */
#include "screens/instances/debuff/UIDebuffInstanceIntroduce.h"

#include <vector>

#include "config/DebuffInstanceBuffConfig.h"
#include "ui/core/UIManager.h"

void UIDebuffInstanceIntroduce::OnShow(const NuvoFramework::UI::Base::ShowArgs&) {
    std::vector<int> ids;
    for (const auto& row : DebuffInstanceBuffConfig::ConfigList()) ids.push_back(row->ID);
    ShowBuffs(std::move(ids));
}
