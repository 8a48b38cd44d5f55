#include "battle/modes/expedition/ExpeditionInstanceMapMgr.h"

#include "framework/Log.h"

void ExpeditionInstanceMapMgr::SetBattleResult(const std::string& key, bool success) {
    Log::Info("ExpeditionInstanceMapMgr: point " + key + (success ? " won" : " lost") +
                  "; the expedition map is not built, so no result screen opens",
              LogColor::yellow);
}

// The scene of points and edges is built with the map screen; until then there is
// nothing to load or drop.
void ExpeditionInstanceMapMgr::Install() {}

void ExpeditionInstanceMapMgr::UnInstall() {}
