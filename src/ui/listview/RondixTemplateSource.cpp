/*
 * Ties pooled content children to cell objects through one static map, keyed by list id and then
 * by child id. GetObject spawns a child and binds it, BindElementScript swaps the cell on a child,
 * and ReturnObject removes the cell before the child goes back to the pool. The map holds a shared
 * pointer to each bound cell, so a lookup by row hands out a raw pointer that is good only while
 * that binding lasts.
 */
#include "ui/listview/RondixTemplateSource.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "resources/SpawnManager.h"
#include "ui/listview/RondixRect.h"

std::map<int, RondixTemplateSource::Cells>& RondixTemplateSource::ScrollElementDict() {
    static std::map<int, Cells> dict;
    static bool hooked = false;
    // The flag keeps repeated calls from adding the reset hook again.
    if (!hooked) {
        hooked = true;
        engine::AddResetHook([] { dict.clear(); });
    }
    return dict;
}

engine::Transform* RondixTemplateSource::GetObject(RondixRect* list, int row) {
    engine::SceneObject* obj = SpawnManager::Instance().SpwanObject(templateName);
    if (!obj) {
        Log::Error("[RondixRect] " + list->gameObject()->name() + ": no pooled cell template \"" + templateName + "\"", LogColor::red);
        return nullptr;
    }
    BindElementScript(obj->transform(), list, row);
    return obj->transform();
}

void RondixTemplateSource::BindElementScript(engine::Transform* child, RondixRect* list, int row) {
    child->SetLocalScale(engine::Vector3::one());
    Cells& cells = ScrollElementDict()[list->ListId()];
    const engine::InstanceId key = child->GetInstanceID();
    if (auto it = cells.find(key); it != cells.end()) {
        // This copy keeps the old cell alive after its map entry is erased, until it has been
        // unregistered and disposed of.
        const auto old = it->second;
        cells.erase(it);
        old->UnRegisterEvent();
        old->Dispose();
    }
    // Without a factory, or when it returns null, the child stays without a cell, and a later
    // ReturnObject for it throws.
    if (!ExecuteTypeScript) return;
    std::shared_ptr<BaseScrollElement> cell = ExecuteTypeScript();
    if (!cell) return;
    cells[key] = cell;
    cell->RegisterEvent(list->ListId(), child);
    // The row must be set before SetElement fills the cell.
    cell->index = row;
    cell->SetElement();
}

void RondixTemplateSource::ReturnObject(RondixRect* list, engine::Transform* child) {
    Cells& cells = ScrollElementDict()[list->ListId()];
    auto it = cells.find(child->GetInstanceID());
    if (it == cells.end())
        throw GameException(list->gameObject()->name() + "不存在于事件列表: " + child->gameObject()->name());
    const auto cell = it->second;
    cells.erase(it);
    cell->UnRegisterEvent();
    cell->Dispose();
    SpawnManager::Instance().DespawnObject(child);
}

BaseScrollElement* RondixTemplateSource::GetBindElementScript(RondixRect* list, int row) {
    auto& dict = ScrollElementDict();
    // Uses find, not the index operator, so asking about an unknown list adds no empty entry.
    auto it = dict.find(list->ListId());
    if (it == dict.end()) return nullptr;
    for (auto& [key, cell] : it->second)
        if (cell->index == row) return cell.get();
    return nullptr;
}
