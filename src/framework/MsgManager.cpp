/*
 * Delivers messages to handlers registered under a number or a string, with a separate dictionary
 * for each kind of id. The first registration creates an id's list and the removal of its last
 * handler erases it. A delivered broadcast then disposes the payload, so handlers must not read it
 * later.
 */
#include "framework/MsgManager.h"

#include <stdexcept>

#include "framework/Log.h"

namespace {
template <class Map, class Key>
void AddTo(Map& map, const Key& id, const MsgManager::Handler& handler) {
    auto it = map.find(id);
    if (it == map.end()) it = map.emplace(Key(id), std::make_shared<MsgManager::MsgDelegate>()).first;
    it->second->Add(handler);
}

template <class Map, class Key>
void RemoveFrom(Map& map, const Key& id, const MsgManager::Handler& handler) {
    auto it = map.find(id);
    if (it == map.end()) return;
    it->second->Remove(handler);
    // Deliver takes an entry's presence to mean that someone listens, so an emptied list must not
    // stay.
    if (!it->second->HasSubscribers()) map.erase(it);
}

/// True when someone listened. The list is held here, so a handler that drops the id
/// (or clears the bus) does not pull it from under the running broadcast.
template <class Map, class Key>
bool Deliver(const Map& map, const Key& id, MsgArgs* msg) {
    auto it = map.find(id);
    if (it == map.end()) return false;
    std::shared_ptr<MsgManager::MsgDelegate> handlers = it->second;
    handlers->Invoke(msg);
    return true;
}
}  // namespace

void MsgManager::Register(int id, const Handler& handler) { AddTo(_internalMsgDict, id, handler); }
void MsgManager::Register(std::string_view id, const Handler& handler) {
    // Copies the view into a string, so the key does not depend on the caller's buffer.
    AddTo(_internalMsgTempleDict, std::string(id), handler);
}

void MsgManager::UnRegister(int id, const Handler& handler) { RemoveFrom(_internalMsgDict, id, handler); }
void MsgManager::UnRegister(std::string_view id, const Handler& handler) {
    RemoveFrom(_internalMsgTempleDict, id, handler);
}

void MsgManager::Broadcast(int id, MsgArgs* msg) {
    // With no entry for the id the payload is left intact, and the caller can still read it.
    if (Deliver(_internalMsgDict, id, msg) && msg) msg->Dispose();
}
void MsgManager::Broadcast(std::string_view id, MsgArgs* msg) {
    if (Deliver(_internalMsgTempleDict, id, msg) && msg) msg->Dispose();
}

void MsgManager::BroadcastNamed(int id, std::string_view name, MsgArgs* msg) {
    if (!Deliver(_internalMsgDict, id, msg)) {
        // Built lazily, so a filtered warning costs no text; an empty name falls back to the
        // number.
        Log::Warning([&] { return "事件未注册：" + (name.empty() ? std::to_string(id) : std::string(name)); },
                     LogColor::green);
        return;
    }
    if (msg) msg->Dispose();
}

void MsgManager::ClearAll() {
    _internalMsgDict.clear();
    _internalMsgTempleDict.clear();
}

void MsgManager::ThrowOutOfRange(const std::string& value) {
    // Callers must catch std::overflow_error or a base of it; std::out_of_range does not match.
    throw std::overflow_error("message id " + value + " does not fit in an unsigned 16-bit integer");
}

HD_SINGLETON_INSTANTIATE(MsgManager);
