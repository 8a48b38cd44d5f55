#pragma once
#include <map>

/// The house of one battle, taken when the battle is described: the player's house, or a
/// preset one for previews and trials.
class BattleHouseData {
public:
    /// The player's house as the house manager holds it now.
    BattleHouseData();
    /// A preset house at `curLevel` with `curHp` on top of the level's HP; its fitment
    /// buffs are those the house table unlocks up to that level.
    BattleHouseData(int curLevel, int curHp);

    /// The highest house level that exists.
    int maxHouseLevel = 0;
    int curHouseLevel = 0;
    int curHouseMaxFloor = 0;
    /// The house's HP at the start of the battle.
    int curHouseHp = 0;
    /// Fitment buff id to the number of unlocked fitments carrying it (the buff's level + 1).
    std::map<int, int> FitmentBuffDic;
    /// Fitment buff id to its target, a `BuffObjType` value.
    std::map<int, int> FitmentBuffFromDic;
    /// Buff type to the summed value of the unlocked fitment buffs of that type.
    std::map<int, float> FitmentBuffTypeDic;
};
