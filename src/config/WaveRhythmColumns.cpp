#include "config/WaveRhythmColumns.h"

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
    return "Nor";
}

}  // namespace config

namespace {

bool Selects(int spacing, int wave) {
    return spacing != 0 && wave % std::abs(spacing) == 0;
}

}  // namespace

config::WaveTier WaveRhythmColumns::ChooseTier(int wave, bool midFilled, bool seniorFilled, bool boosFilled) const {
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

std::vector<config::RhythmStep> WaveRhythmColumns::Rhythm(config::WaveTier tier, std::string_view owner, int id) const {
    return ParseRhythm(Interval(tier), owner, id);
}

std::vector<config::RhythmStep> WaveRhythmColumns::ParseRhythm(std::string_view cell, std::string_view owner, int id) {
    std::vector<config::RhythmStep> steps;
    if (cell.empty()) return steps;
    for (std::string_view piece : config::SplitText(cell, ';')) {
        auto parts = config::SplitText(piece, '|');
        config::RhythmStep step;
        if (parts.size() != 2 || !config::ParseCell(parts[0], step.seconds) ||
            !config::ParseCell(parts[1], step.count)) {
            Log::Error(
                std::string(owner) + " " + std::to_string(id) + " 敌人组配置有错误: 节奏 \"" + std::string(cell) + "\"",
                LogColor::green);
            break;
        }
        steps.push_back(step);
    }
    return steps;
}
