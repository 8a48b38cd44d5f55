/*
 * Picks the tier of a wave from the row's spacings and turns that tier's interval text into timed
 * spawn steps. ChooseTier gives the tier, Rhythm looks up its cell through Interval, and
 * ParseRhythm does the parsing and logs what it cannot use.
 */
#include "config/WaveRhythmColumns.h"

#include <algorithm>
#include <cstdlib>

#include "config/CellParser.h"
#include "framework/Log.h"

namespace config {

std::string_view WaveTierName(WaveTier tier) {
    switch (tier) {
        case WaveTier::Mid:
            return "Mid";
        case WaveTier::Senior:
            return "Senior";
        case WaveTier::Boos:
            return "Boos";
        case WaveTier::Nor:
            break;
    }
    // Reached for Nor and for a value outside the enum.
    return "Nor";
}

}  // namespace config

namespace {

bool Selects(int spacing, int wave) {
    // Zero switches a tier off and also keeps the modulo from dividing by zero. The sign of the
    // spacing is ignored, and wave 0 counts as a multiple.
    return spacing != 0 && wave % std::abs(spacing) == 0;
}

}  // namespace

config::WaveTier WaveRhythmColumns::ChooseTier(int wave, bool midFilled, bool seniorFilled, bool boosFilled) const {
    // Tested from the highest tier down, as one wave can suit several. With spacings 10, 5 and 2
    // for Boos, Senior and Mid, wave 10 is Boos, or Senior when boosFilled is false.
    if (boosFilled && Selects(BoosSpaceNum, wave)) return config::WaveTier::Boos;
    if (seniorFilled && Selects(SeniorSpaceNum, wave)) return config::WaveTier::Senior;
    if (midFilled && Selects(MidSpaceNum, wave)) return config::WaveTier::Mid;
    return config::WaveTier::Nor;
}

const std::string& WaveRhythmColumns::Interval(config::WaveTier tier) const {
    switch (tier) {
        case config::WaveTier::Mid:
            return MidInterval;
        case config::WaveTier::Senior:
            return SeniorInterval;
        case config::WaveTier::Boos:
            return BOSSInterval;
        case config::WaveTier::Nor:
            break;
    }
    return NorInterval;
}

std::vector<config::RhythmStep> WaveRhythmColumns::Rhythm(config::WaveTier tier, config::WaveRowKind kind,
                                                          int id) const {
    return ParseRhythm(Interval(tier), kind, id);
}

std::vector<config::RhythmStep> WaveRhythmColumns::ParseRhythm(std::string_view cell, config::WaveRowKind kind,
                                                               int id) {
    // "1|2;3|4" gives two steps: 2 at 1 second and 4 at 3 seconds.
    const auto pieces = config::SplitText(cell, ';');
    std::vector<config::RhythmStep> steps;
    steps.reserve(pieces.size());
    for (std::string_view piece : pieces) {
        auto parts = config::SplitText(piece, '|');
        config::RhythmStep step;
        // The size is checked first so that parts[0] and parts[1] exist; further parts are
        // ignored.
        if (parts.size() < 2 || !config::ParseCell(parts[0], step.seconds) ||
            !config::ParseCell(parts[1], step.count)) {
            // A zeroed step kept here would spawn an enemy more at 0 s.
            Log::Error("ID:" + std::to_string(id) + "配置:" + std::string(piece) +
                           std::string(config::WaveParseTail(kind)),
                       LogColor::green);
            // Ends the parse: earlier steps are returned, later pieces are not read.
            break;
        }
        steps.push_back(step);
    }
    // Logs at most once per cell and leaves the counts in the returned steps as they were parsed.
    if (std::any_of(steps.begin(), steps.end(), [](const config::RhythmStep& s) { return s.count < 1; }))
        Log::Error("策划配置错误 ID:" + std::to_string(id) + "配置:" + std::string(cell) + " 出怪数量小于1的步骤按1个出怪",
                   LogColor::green);
    return steps;
}
