#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigLoad.h"
#include "config/Fields.h"
#include "config/OrderedMap.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"
#include "engine/math/Vector3.h"

/// The template every config row class derives from (`struct SpawnConfig :
/// ConfigRow<SpawnConfig>`). The row class declares its columns once in
/// `static const config::Fields<Self>& ConfigColumns()`, in file column order, `ID` first;
/// everything else follows from that list. A row class may add `void CheckRow()`, called on
/// each row as it loads, to bound values the game cannot use. The table lives in static
/// storage and loads lazily, once, from "csv/<class name>.csv" (or from a text handed in
/// with `SetString`). Main thread only; the first use must not race.
template <class Row>
class ConfigRow {
public:
    using Self = Row;
    using DicType = config::OrderedMap<int, Row*>;
    using ListType = std::vector<Row*>;

    /// The table's own dictionary by id, enumerating in file order; loads on first use.
    static DicType& ConfigDic() {
        if (!configDic) SetValue();
        return *configDic;
    }
    /// The table's own list in file order (callers may reorder it for everyone).
    static ListType& ConfigList() {
        if (!configList) SetValue();
        return *configList;
    }

    /// The row with id `aID`, or null after logging "<Name> 没有ID:<id>" (once per id).
    static Row* GetConfigByID(int aID) {
        if (Row** row = ConfigDic().TryGet(aID)) return *row;
        config::ReportMissingId(ConfigName(), aID);
        return nullptr;
    }
    /// The row at position `aIndex` of `ConfigList`; null past the end (logged) or below 0.
    static Row* GetConfigByIdx(int aIndex) {
        ListType& list = ConfigList();
        if (aIndex < 0) return nullptr;
        if (static_cast<std::size_t>(aIndex) >= list.size()) {
            config::ReportIndexPastEnd(ConfigName(), static_cast<int>(list.size()), aIndex);
            return nullptr;
        }
        return list[static_cast<std::size_t>(aIndex)];
    }

    /// Hands the table its text; the next load parses it instead of reading the file.
    static void SetString(std::string aCsv) {
        EnsureResetHook();
        csv = std::move(aCsv);
    }

    /// The load: parses the held text (or reads the file when none is held) and
    /// replaces the dictionary and the list. Rows of an earlier load stay alive.
    static void SetValue() {
        EnsureResetHook();
        if (!csv) csv = config::LoadTableText(ConfigFilePath());
        config::TableFaults faults(ConfigName(), ConfigFilePath());
        auto block = config::ParseRowBlock<Row>(csv ? std::optional<std::string_view>(*csv) : std::nullopt, faults);
        csv.reset();
        auto dic = std::make_unique<DicType>();
        auto list = std::make_unique<ListType>();
        dic->Reserve(block.size());
        list->reserve(block.size());
        for (Row& each : block) {
            Row* row = &each;
            // A row class may bound its own values; it logs what it changes.
            if constexpr (requires(Row& r) { r.CheckRow(); }) row->CheckRow();
            if (!dic->Add(row->ID, row)) {
                faults.RepeatedId(row->ID);
                continue;
            }
            list->push_back(row);
        }
        if (!block.empty()) rows.push_back(std::move(block));
        configDic = std::move(dic);
        configList = std::move(list);
    }

    /// "(x, y, z)" as a vector; throws std::invalid_argument for a malformed text.
    static engine::Vector3 ParseVector3(std::string_view text) { return config::ParseVector3Text(text); }

    /// The row class's simple name, which is also the table's name.
    static const std::string& ConfigName() {
        static const std::string name = engine::SimpleTypeName<Row>();
        return name;
    }
    static std::string ConfigFilePath() { return "csv/" + ConfigName() + ".csv"; }
    static bool ConfigIsLoaded() { return configDic != nullptr; }

private:
    // Tests start each case from unloaded tables.
    static void EnsureResetHook() {
        static bool hooked = false;
        if (hooked) return;
        hooked = true;
        engine::AddResetHook([] {
            csv.reset();
            configDic.reset();
            configList.reset();
            rows.clear();
        });
    }

    static inline std::optional<std::string> csv;
    static inline std::unique_ptr<DicType> configDic;
    static inline std::unique_ptr<ListType> configList;
    static inline std::vector<std::vector<Row>> rows;  // one block per load, never resized
};

/// The older template (`SkillPassiveUpgradeConfig`): no storage, no file, no lookups;
/// `ReturnDictionary` parses a text from row 3 on and hands the rows over.
template <class Row>
class ConfigRowParser {
public:
    using Self = Row;

    static config::OrderedMap<int, std::shared_ptr<Row>> ReturnDictionary(std::string_view aCsv) {
        config::OrderedMap<int, std::shared_ptr<Row>> dic;
        const std::string name = engine::SimpleTypeName<Row>();
        config::TableFaults faults(name, name);
        for (auto& row : config::ParseRows<Row>(aCsv, faults)) {
            int id = row->ID;
            if (!dic.Add(id, std::shared_ptr<Row>(std::move(row)))) faults.RepeatedId(id);
        }
        return dic;
    }
};
