#pragma once
#include <string>
#include <vector>

struct CharFragInstanceLevelConfig;
namespace engine {
class Sprite;
}

namespace NuvoFramework::Persistent {

/// One level of the character-fragment instance as the screens see it: built from its
/// table row at each opening of the instance, never saved.
class CharFragInstanceLevel {
public:
    explicit CharFragInstanceLevel(int id) : Id(id) {}

    int Id = 0;
    /// The fragment item the player picked as this level's reward; -1 for none.
    int ChoosedFrag = -1;

    /// Null (logged) when the table lost the row.
    const CharFragInstanceLevelConfig* Config() const;
    std::string LevelName() const;
    engine::Sprite* LevelUIBg() const;
    /// The named main stage is cleared: it lies before the next playable one.
    bool UnlockedByMainStage() const;
    /// No level required, or that level cleared once.
    bool UnlockedByLevel() const;
    bool IsUnlock() const { return UnlockedByMainStage() && UnlockedByLevel(); }
    bool IsComplete() const;
    /// "Unlocks after {chapter}-{index}" for the required main stage.
    std::string UnlockDescByMainStage() const;
    /// Empty when the required level has no row.
    std::string UnlockDescByLevel() const;
    /// The row's fragments, those of owned roles first.
    std::vector<int> CharFragPool() const;
    /// One amount per extra-reward condition: its amount when the player owns enough roles
    /// of the row's quality at the condition's level, else 0.
    std::vector<int> RewardNumExtra() const;
    int RewardNumExtraTotal() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CharFragInstanceLevel;
