/*
 * Keeps a point's links and positions from being overwritten once set, and converts between a row
 * and column pair and its text key.
 */
#include "data/progression/ExpeditionMapPoint.h"

#include <charconv>

namespace NuvoFramework::Persistent {

void ExpeditionMapPoint::SetLChildColum(int colum) {
    if (m_lChildColum == -1 && colum != m_lChildColum) m_lChildColum = colum;
}

void ExpeditionMapPoint::SetRChildColum(int colum) {
    if (m_rChildColum == -1 && colum != m_rChildColum) m_rChildColum = colum;
}

void ExpeditionMapPoint::SetPosX(float x) {
    if (m_posX < 0) m_posX = x;
}

void ExpeditionMapPoint::SetPosY(float y) {
    if (m_posY < 0) m_posY = y;
}

std::string ExpeditionMapPoint::JointKey(int row, int colum) {
    return std::to_string(row) + "_" + std::to_string(colum);
}

namespace {
int ParsePart(std::string_view part) {
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Leftover characters and numbers too large for an int also give 0, so "4x" reads as 0 and not
    // as 4.
    return ec == std::errc() && end == part.data() + part.size() ? value : 0;
}
}  // namespace

void ExpeditionMapPoint::SplitKey(std::string_view key, int& row, int& colum) {
    row = -1;
    colum = -1;
    const auto sep = key.find('_');
    // A missing or second '_' returns early and leaves both outputs at -1.
    if (sep == std::string_view::npos || key.find('_', sep + 1) != std::string_view::npos) return;
    row = ParsePart(key.substr(0, sep));
    colum = ParsePart(key.substr(sep + 1));
}

}  // namespace NuvoFramework::Persistent
