#pragma once
#include <functional>
#include <map>
#include <memory>

/// The description of one battle. So far the stage it is fought on; the line-up and the
/// stage's configuration come with the battle.
class BattleLevelData {
public:
    using Callback = std::function<void()>;

    int StageID = 0;
    /// Role id to the role's battle site.
    std::map<int, int> battleCharacterIdToSite;
    Callback EnterCallBack, SuccessCallBack, FailCallBack, ExitCallBack;

    static std::shared_ptr<BattleLevelData> CreateMainBattleBattleLevelData(int stageId, Callback enter = nullptr,
                                                                            Callback success = nullptr,
                                                                            Callback fail = nullptr,
                                                                            Callback exit = nullptr);
};
