#pragma once
#include <string>

#include "resources/IHotFix.h"
#include "resources/VersionListSync.h"

/// Base of the update steps that keep the files of one version list current: the
/// first-run copy between its start and end log lines, the remote update, and a final
/// phase that only waits a frame.
class VersionListStep : public IHotFix {
public:
    using Versions = VersionListSync::Versions;

    engine::Routine FinalExecute() override;

    static Versions ResolveABContent(const std::string& contentResolve) { return VersionListSync::Resolve(contentResolve); }

protected:
    VersionListStep(std::string startLine, std::string endLine)
        : _startLine(std::move(startLine)), _endLine(std::move(endLine)) {}

    engine::Routine Move(VersionListRules rules);
    engine::Routine Update(VersionListRules rules);
    /// The rules of a list of files in the packaged folders the list itself names: its
    /// fetch logs the source address and a failed file's error names the list.
    static VersionListRules PackagedListRules(const std::string& listPath);

private:
    std::string _startLine, _endLine;
};
