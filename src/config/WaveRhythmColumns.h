#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "config/EnemyGroup.h"
#include "config/Fields.h"

namespace config {

/// The four tiers a wave is drawn from; the boss tier is spelt `Boos` in the columns.
enum class WaveTier { Nor, Mid, Senior, Boos };

/// "Nor", "Mid", "Senior" or "Boos".
std::string_view WaveTierName(WaveTier tier);

/// One step of a spawn rhythm: wait `seconds`, then spawn `count`.
struct RhythmStep {
    float seconds = 0;
    int count = 0;
    bool operator==(const RhythmStep&) const = default;
};
using SpawnStep = RhythmStep;

}  // namespace config

/// The wave spacings and spawn rhythms that every wave table carries, in their file order.
/// Tables that list their enemies add the lists (`EnemyWaveColumns`).
struct WaveRhythmColumns {
    int MidSpaceNum = 0;
    int SeniorSpaceNum = 0;
    int BoosSpaceNum = 0;
    std::string NorInterval;
    std::string MidInterval;
    std::string SeniorInterval;
    std::string BOSSInterval;
    float SpaceTime = 0;
    int TargetNum = 0;

    /// The tier of wave `wave` (from 1): boss, then senior, then middle when the wave is a
    /// multiple of that tier's spacing and the tier has enemies, else normal. A spacing of 0
    /// never selects its tier; a negative spacing -n acts as n.
    config::WaveTier ChooseTier(int wave, bool midFilled, bool seniorFilled, bool boosFilled) const;

    /// The rhythm cell of `tier`.
    const std::string& Interval(config::WaveTier tier) const;
    /// The steps of `tier`'s rhythm; `kind` and `id` name the row in the error line.
    std::vector<config::RhythmStep> Rhythm(config::WaveTier tier, config::WaveRowKind kind, int id) const;

    /// "seconds|count" steps split at ";" (pieces after the count are ignored). The first
    /// step that is no such pair is logged and only the steps before it are kept; an
    /// empty cell is one such step. A step count below 1 is logged once: the batches
    /// spawn one enemy for it, since a step of none would never finish its batch.
    static std::vector<config::RhythmStep> ParseRhythm(std::string_view cell, config::WaveRowKind kind, int id);

    /// The nine columns, for a row class that derives from this one.
    template <class Row>
    static std::vector<config::Field<Row>> Columns() {
        using Self = Row;
        return {HD_FIELD(MidSpaceNum),  HD_FIELD(SeniorSpaceNum), HD_FIELD(BoosSpaceNum),
                HD_FIELD(NorInterval),  HD_FIELD(MidInterval),    HD_FIELD(SeniorInterval),
                HD_FIELD(BOSSInterval), HD_FIELD(SpaceTime),      HD_FIELD(TargetNum)};
    }
};
