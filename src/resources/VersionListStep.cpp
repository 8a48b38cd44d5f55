#include "resources/VersionListStep.h"

#include "framework/Log.h"

engine::Routine VersionListStep::Move(VersionListRules rules) {
    Log::Info(_startLine, LogColor::green);
    auto result = std::make_shared<VersionListSync::Result>();
    co_await VersionListSync::FirstCopy(rules, true, result);
    Log::Info(_endLine, LogColor::green);
}

engine::Routine VersionListStep::Update(VersionListRules rules) {
    auto result = std::make_shared<VersionListSync::Result>();
    co_await VersionListSync::RemoteUpdate(rules, true, result);
}

VersionListRules VersionListStep::PackagedListRules(const std::string& listPath) {
    VersionListRules rules;
    rules.listPath = listPath;
    rules.folders = VersionListSync::PackagedFolders(listPath);
    rules.logListAddress = true;
    rules.errorNamesList = true;
    return rules;
}

engine::Routine VersionListStep::FinalExecute() { co_await engine::NextFrame{}; }
