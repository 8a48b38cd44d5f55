#pragma once
#include <string>
#include <vector>

#include "data/progression/DebuffInstanceLevelData.h"
#include "data/progression/InstanceLevelTiers.h"

struct DebuffInstanceLevelConfig;

namespace NuvoFramework::Persistent {

/// The debuff levels draw from the cleared main stages like every generated instance level.
using DebuffInstanceCandidates = InstanceLevelCandidates;

/// Builds the debuff levels. Every draw comes from the shared random source.
namespace DebuffInstanceLevelMaker {

/// The level of `row` over `candidates`: background, the four enemy tiers and the debuffs
/// the community level allows. A tier without candidates logs "CreateLevel failed in
/// CreateSoldier" and stays empty.
DebuffInstanceLevelData Create(const DebuffInstanceLevelConfig& row, const DebuffInstanceCandidates& candidates);

/// A uniformly drawn background; "" when there is none.
std::string DrawBackground(const DebuffInstanceCandidates& candidates);

}  // namespace DebuffInstanceLevelMaker

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DebuffInstanceCandidates;
namespace DebuffInstanceLevelMaker = NuvoFramework::Persistent::DebuffInstanceLevelMaker;
