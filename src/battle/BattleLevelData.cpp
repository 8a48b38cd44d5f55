#include "battle/BattleLevelData.h"

std::shared_ptr<BattleLevelData> BattleLevelData::CreateMainBattleBattleLevelData(int stageId, Callback enter,
                                                                                  Callback success, Callback fail,
                                                                                  Callback exit) {
    auto data = std::make_shared<BattleLevelData>();
    data->StageID = stageId;
    data->EnterCallBack = std::move(enter);
    data->SuccessCallBack = std::move(success);
    data->FailCallBack = std::move(fail);
    data->ExitCallBack = std::move(exit);
    return data;
}
