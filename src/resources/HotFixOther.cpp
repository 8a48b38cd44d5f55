#include "resources/HotFixOther.h"

#include "framework/Log.h"

VersionListRules HotFixOther::Rules() {
    VersionListRules rules;
    rules.listPath = ListName;
    rules.logListAddress = true;
    rules.errorNamesList = true;
    rules.logCopiedPaths = true;
    return rules;
}

engine::Routine HotFixOther::MoveExecute() {
    Log::Info("Start MoveOther", LogColor::green);
    co_await VersionListSync::FirstCopy(Rules(), true, std::make_shared<VersionListSync::Result>());
    Log::Info("End MoveOther", LogColor::green);
}

engine::Routine HotFixOther::HotFixExecute() {
    co_await VersionListSync::RemoteUpdate(Rules(), true, std::make_shared<VersionListSync::Result>());
}

engine::Routine HotFixOther::FinalExecute() { co_await engine::NextFrame{}; }
