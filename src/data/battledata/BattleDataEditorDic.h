#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "data/battledata/BattleDataFile.h"

/// The cache of one kind of battle data file by id: a file is read on the first request
/// of its id and its object shared by every later request. A file that cannot be read
/// is reported once: later requests answer null without reading it again, until
/// `Dispose`. `T` gives `static FromJson(json, source)`.
template <class T>
class BattleDataEditorDic {
public:
    explicit BattleDataEditorDic(std::string folder) : folder(std::move(folder)) {}

    /// The shared object of `id`, or null when its file cannot be read.
    std::shared_ptr<T> Item(int id) {
        if (auto found = item.find(id); found != item.end()) return found->second;
        // Casts ask for their files many times a battle: one bad file, one report.
        if (failed.contains(id)) return nullptr;
        std::optional<data::JsonValue> json = BattleDataFile::Read(folder, id);
        if (!json) {
            failed.insert(id);
            return nullptr;
        }
        const std::string source = BattleDataFile::FileUri(folder, id);
        std::shared_ptr<T> object;
        try {
            object = T::FromJson(*json, source);
        } catch (const data::JsonValue::exception& e) {
            BattleDataFile::ReportBadMember(source, e.what());
            failed.insert(id);
            return nullptr;
        }
        if (!object) {
            failed.insert(id);
            return object;
        }
        // Once per file: the copies are read again from this object.
        if constexpr (requires { object->CheckChains(); }) object->CheckChains();
        item.emplace(id, object);
        return object;
    }
    /// Empties the cache and forgets the failed files; the loader is not used afterwards.
    void Dispose() {
        item.clear();
        failed.clear();
    }

    std::map<int, std::shared_ptr<T>> item;

private:
    std::string folder;
    std::set<int> failed;
};
