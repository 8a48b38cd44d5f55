#include "battle/modes/expedition/ExpeditionInstanceMapMgr.h"

#include "framework/Log.h"

void ExpeditionInstanceMapMgr::SetBattleResult(const std::string& key, bool success) {
    Log::Info("ExpeditionInstanceMapMgr: point " + key + (success ? " won" : " lost") +
                  "; the expedition map is not built, so no result screen opens",
              LogColor::yellow);
}
