#pragma once
#include <string>

#include "resources/IHotFix.h"
#include "resources/VersionListSync.h"

/// Base of the update steps that keep the files of one version list current: the
/// first-run copy between its start and end log lines, the remote update, and a final
/// phase that only waits a frame.
class VersionListStep : public IHotFix {
public:
    engine::Routine FinalExecute() override;

protected:
    VersionListStep(std::string startLine, std::string endLine)
        : _startLine(std::move(startLine)), _endLine(std::move(endLine)) {}

    engine::Routine Move(VersionListRules rules);
    engine::Routine Update(VersionListRules rules);

private:
    std::string _startLine, _endLine;
};
