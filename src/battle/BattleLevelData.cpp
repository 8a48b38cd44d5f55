/*
 * Builds a battle description from a level id and four callbacks; the other members keep their
 * defaults.
 */
#include "battle/BattleLevelData.h"

std::shared_ptr<BattleLevelData> BattleLevelData::CreateMainBattleBattleLevelData(int levelId, Callback onEnter,
                                                                                  Callback onSuccess, Callback onFail,
                                                                                  Callback onExit) {
    auto data = std::make_shared<BattleLevelData>();
    data->levelId = levelId;
    // An omitted callback stays an empty std::function, so it must be tested before it is called.
    data->onEnter = std::move(onEnter);
    data->onSuccess = std::move(onSuccess);
    data->onFail = std::move(onFail);
    data->onExit = std::move(onExit);
    return data;
}
