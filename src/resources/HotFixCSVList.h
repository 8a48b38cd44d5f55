#pragma once
#include <string>

#include "resources/VersionListStep.h"

/// The table step: keeps the CSV tables listed in "csv/CSVVersion.txt" current in the
/// persistent folder, where the save-data CSV loader reads them. Only versions decide
/// what is fetched; a forced first-run copy fetches every listed table again.
class HotFixCSVList : public VersionListStep {
public:
    static constexpr const char* ListName = "csv/CSVVersion.txt";

    HotFixCSVList() : VersionListStep("Start LoadCSV", "End LoadCSV") {}

    engine::Routine MoveExecute() override { return DoMoveExecute(ListName); }
    engine::Routine HotFixExecute() override { return DOHotFixExecute(ListName); }

    /// The first-run copy of the tables of the list at `configName`.
    engine::Routine DoMoveExecute(const std::string& configName) { return Move(Rules(configName)); }
    /// The remote update of the tables of the list at `configName`.
    engine::Routine DOHotFixExecute(const std::string& configName) { return Update(Rules(configName)); }

private:
    static VersionListRules Rules(const std::string& configName);
};
