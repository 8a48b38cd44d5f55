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
    // Named, not temporaries: g++ 12 destroys temporaries of a co_await operand twice.
    const VersionListRules rules = Rules();
    auto result = std::make_shared<VersionListSync::Result>();
    co_await VersionListSync::FirstCopy(rules, true, result);
    Log::Info("End MoveOther", LogColor::green);
}

engine::Routine HotFixOther::HotFixExecute() {
    const VersionListRules rules = Rules();
    auto result = std::make_shared<VersionListSync::Result>();
    co_await VersionListSync::RemoteUpdate(rules, true, result);
}

engine::Routine HotFixOther::FinalExecute() { co_await engine::NextFrame{}; }
