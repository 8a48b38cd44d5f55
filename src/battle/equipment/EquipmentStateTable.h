#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/json/JsonCodec.h"

class EquipmentEntry;
class EquipmentS;

/// The equipment state kinds a file may name under "$type", and the reader that builds
/// an action's entries from its file. Only registered names build states: any other is
/// a designer error and the state is skipped. The kinds register once at start-up.
/// Main thread only.
class EquipmentStateTable {
public:
    using Factory = std::function<std::shared_ptr<EquipmentS>()>;

    static void Regist(const std::string& typeName, Factory factory);
    template <class T>
    static void Regist(const std::string& typeName) {
        Regist(typeName, [] { return std::make_shared<T>(); });
    }
    static bool IsRegisted(const std::string& typeName);

    /// The entries of `m_equipmentEntrys`, each with its machines and states. An entry
    /// of the wrong shape stays as an empty entry, so that entry i still belongs to the
    /// role's equipment entry i; a machine of the wrong shape is skipped.
    static std::vector<std::shared_ptr<EquipmentEntry>> ReadEntrys(const data::JsonValue& entrys,
                                                                   const std::string& source);
};
