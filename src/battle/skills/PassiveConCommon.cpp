/*
 * Writes numbers as short display texts and applies the level to a counting condition's threshold.
 */
#include "battle/skills/PassiveConCommon.h"

#include "engine/math/NumberText.h"

std::string PassiveConCommon::OneDecimal(double v) {
    std::string text = engine::NumberText::Fixed(v, 1);
    // "55.0" becomes "55"; a "-0.0" is cut to "-0" and then shown as "0".
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text == "-0" ? "0" : text;
}

void BattleNumConData::SetDataLevel(const BattleElementData& master) {
    const auto& m = static_cast<const BattleNumConData&>(master);
    // Starts from the master's `Num`, so repeated calls do not add up.
    if (UpNumDel > 0) Num = PassiveConCommon::LevelNum(m.Num, UpNumDel, CurLevel);
    if (isUp) AddUpDes(std::to_string(Num));
}
