#pragma once
#include <string>

#include "resources/IHotFix.h"
#include "resources/VersionListSync.h"

/// The data-file step: keeps the files listed in "FileABVersion.txt" current in the
/// persistent folder. Only versions decide what is fetched.
class HotFixOther : public IHotFix {
public:
    using Versions = VersionListSync::Versions;
    static constexpr const char* ListName = "FileABVersion.txt";

    engine::Routine MoveExecute() override;
    engine::Routine HotFixExecute() override;
    engine::Routine FinalExecute() override;

    static Versions ResolveABContent(const std::string& contentResolve) { return VersionListSync::Resolve(contentResolve); }

private:
    static VersionListRules Rules();
};
