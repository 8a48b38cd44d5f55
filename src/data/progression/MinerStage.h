#pragma once
#include <map>
#include <string>

struct MinerSatageConfig;
namespace engine {
class Sprite;
}

namespace NuvoFramework::Persistent {

/// One mining stage as the screens see it: its row and what the mining record holds of
/// it, computed on every call. Never saved.
class MinerStage {
public:
    explicit MinerStage(int id) : Id(id) {}

    int Id = 0;

    /// Null (logged) when the table lost the row.
    const MinerSatageConfig* Config() const;
    std::string Name() const;
    engine::Sprite* BG() const;
    /// The wave of the latest run closed or left, 0 without a record.
    int CurWave() const;
    /// The best wave ever, 0 without a record.
    int CurMaxWave() const;
    bool Completed() const;
    /// No previous stage named, or that stage's best wave reached its last wave.
    bool UnlockedByPre() const;
    /// Enough owned roles of the first `UnlockByRole` quality or better.
    bool UnlockedByRole() const;
    /// The named main stage is cleared.
    bool UnlockedByMainStage() const;
    bool Unlocked() const { return UnlockedByPre() && UnlockedByRole() && UnlockedByMainStage(); }
    /// Empty when no previous stage is named.
    std::string UnlockDescByPre() const;
    std::string UnlockDescByRole() const;
    /// Empty once the roles are there; else "(owned/needed)".
    std::string UnlockDescByRoleCur() const;
    std::string UnlockDescByMainStage() const;
    /// Wave key to booked count: key 0 and every milestone at 0, plus what is booked.
    std::map<int, int> Reward() const;
    bool isClaimReward(int waveKey) const;
    /// The current wave's way from the first milestone to the last wave, from 0.
    float ProgressPer() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MinerStage;
