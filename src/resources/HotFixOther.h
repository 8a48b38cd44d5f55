#pragma once
#include <string>

#include "resources/VersionListStep.h"

/// The data-file step: keeps the files listed in "FileABVersion.txt" current in the
/// persistent folder. Only versions decide what is fetched.
class HotFixOther : public VersionListStep {
public:
    static constexpr const char* ListName = "FileABVersion.txt";

    HotFixOther() : VersionListStep("Start MoveOther", "End MoveOther") {}

    engine::Routine MoveExecute() override { return Move(Rules()); }
    engine::Routine HotFixExecute() override { return Update(Rules()); }

private:
    static VersionListRules Rules();
};
