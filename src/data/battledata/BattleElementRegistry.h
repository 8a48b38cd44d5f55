#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/battledata/BattleElementData.h"

/// The element kinds a battle data file may name, by type name. Only names registered
/// here build objects: a file cannot make the game build anything else. The battle code
/// registers its kinds once at start-up. Main thread only.
class BattleElementRegistry {
public:
    /// The member of an element object that names its kind.
    static constexpr const char* TypeKey = "$type";
    using Factory = std::function<BattleElementPtr()>;
    /// A copy of an element of the kind, as `Factory` and reading would make it again.
    using Copier = BattleElementPtr (*)(const BattleElementData&);

    static void Regist(const std::string& typeName, Factory factory, Copier copier = nullptr);
    template <class T>
    static void Regist(const std::string& typeName) {
        Copier copier = nullptr;
        // Only a kind whose file form is its member list comes back from the file as it
        // was read; another one is copied through the file form.
        if constexpr (std::is_copy_constructible_v<T>) {
            if (ByFields<T>(&T::Read) && ByFields<T>(&T::Write))
                copier = [](const BattleElementData& e) -> BattleElementPtr {
                    return std::make_shared<T>(static_cast<const T&>(e));
                };
        }
        Regist(typeName, [] { return std::make_shared<T>(); }, copier);
    }
    /// A copy of an element read from a file and neither levelled nor used since: the
    /// same as writing it and reading it back, without the file form where its kind allows.
    /// Null, with the reading's data error, when it cannot be read back.
    static BattleElementPtr CopyUnused(const BattleElementData& element, const std::string& source);
    static bool IsRegisted(const std::string& typeName);
    /// The member `key` of a JSON object, or null.
    static const data::JsonValue* Member(const data::JsonValue& json, const char* key);

    /// The elements of a JSON array, in order. An entry of an unknown or missing type is
    /// skipped with a data error naming `source`; an absent member gives no elements.
    static std::vector<BattleElementPtr> ReadList(const data::JsonValue* array, const std::string& source);
    /// As `ReadList`, keeping only the elements of the family `T` (a skill file's list
    /// takes skill elements only); an element of another family is a data error.
    template <class T>
    static std::vector<std::shared_ptr<T>> ReadListOf(const data::JsonValue* array, const std::string& source) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& element : ReadList(array, source)) {
            if (auto typed = std::dynamic_pointer_cast<T>(element))
                out.push_back(std::move(typed));
            else
                ReportWrongFamily(source, element->TypeName);
        }
        return out;
    }
    template <class T>
    static data::JsonValue WriteListOf(const std::vector<std::shared_ptr<T>>& list) {
        return WriteList(std::vector<BattleElementPtr>(list.begin(), list.end()));
    }
    static void ReportWrongFamily(const std::string& source, const std::string& typeName);
    static data::JsonValue WriteList(const std::vector<BattleElementPtr>& list);
    /// A deep copy made by writing and reading back, as the file would hold it.
    static std::vector<BattleElementPtr> CopyList(const std::vector<BattleElementPtr>& list, const std::string& source);
    /// Levels every element of `copy` from the one at the same place in `master`.
    static void SetListLevel(const std::vector<BattleElementPtr>& copy, const std::vector<BattleElementPtr>& master,
                             int level);

private:
    template <class T, class B>
    static constexpr bool ByFields(void (BattleElementFields<T, B>::*)(const data::JsonValue&)) {
        return true;
    }
    template <class T, class B>
    static constexpr bool ByFields(void (BattleElementFields<T, B>::*)(data::JsonValue&) const) {
        return true;
    }
    template <class T, class M>
    static constexpr bool ByFields(M) {
        return false;
    }
};
