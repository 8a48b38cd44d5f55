#pragma once
#include <string>
#include <vector>

#include "data/progression/DebuffInstanceLevelData.h"

struct DebuffInstanceLevelConfig;
struct DebuffInstanceStageConfig;
struct StageConfig;

namespace NuvoFramework::Persistent {

/// What the cleared main stages offer a generated level: backgrounds, enemies and bosses
/// (each once, in order of first appearance) and the stage that scales it.
struct DebuffInstanceCandidates {
    std::vector<std::string> backgrounds;
    std::vector<std::string> enemies;
    std::vector<std::string> bosses;
    /// The last cleared main stage; null before the first clear.
    const StageConfig* scalingStage = nullptr;

    /// From the main-level progress: every stage of the chapters before the current one,
    /// then the cleared stages of the current one. Without a finished chapter the boss
    /// is "6001".
    static DebuffInstanceCandidates FromProgress();
    /// A background is used as a template path: only the cleared stages' own entries
    /// of the form "SceneMain/Stage/Stage<digits>" pass.
    bool IsBackground(const std::string& path) const;
};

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
