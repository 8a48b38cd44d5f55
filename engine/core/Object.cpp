/*
 * Gives objects their ids from a rising counter and keeps a paged table from id to live object.
 * Construction and `TakeNewId` enter an object; `MarkDead` or the destructor takes it out, with
 * `alive_` deciding which of them does. Pages that run empty go to a spare list and are used again
 * before new ones are allocated.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <utility>

#include "engine/core/ThreadCheck.h"

namespace engine {
namespace {

// Counting starts at 1, so 0 is not handed out at the start.
InstanceId g_nextId = 1;
std::size_t g_live = 0;

}  // namespace

void ObjectRegistry::Add(InstanceId id, Object* o) {
    const std::size_t page = Page(id);
    if (page >= table_.count) {
        // At least doubles, so copies stay rare: page 4 with a count of 4 gives max(5, 8) = 8, and
        // an empty table starts with 1.
        const std::size_t count = std::max(page + 1, table_.count * 2);
        // The parentheses zero the array; a null entry means the page does not exist yet.
        auto** grown = new Slots*[count]();
        std::copy(table_.pages, table_.pages + table_.count, grown);
        delete[] table_.pages;
        table_.pages = grown;
        table_.count = count;
    }
    if (!table_.pages[page]) {
        // The page before was kept while the next id was on it; emptied since, it goes.
        if (page > 0 && table_.pages[page - 1] && table_.pages[page - 1]->live == 0) {
            // Its slots are all empty, so no later `Remove` would get far enough to release it.
            table_.pages[page - 1]->nextSpare = table_.spare;
            table_.spare = std::exchange(table_.pages[page - 1], nullptr);
        }
        // A spare page needs no clearing: it got here with no live slot, each one nulled by
        // `Remove`.
        Slots* fresh = table_.spare;
        if (fresh)
            table_.spare = std::exchange(fresh->nextSpare, nullptr);
        else
            fresh = new Slots();
        table_.pages[page] = fresh;
    }
    Slots& slots = *table_.pages[page];
    slots.objects[Slot(id)] = o;
    ++slots.live;
    ++g_live;
}

void ObjectRegistry::Remove(InstanceId id) {
    const std::size_t page = Page(id);
    // An id that was never entered, or is already removed, changes nothing, so the counts stay
    // right.
    if (page >= table_.count || !table_.pages[page] || !table_.pages[page]->objects[Slot(id)]) return;
    Slots& slots = *table_.pages[page];
    slots.objects[Slot(id)] = nullptr;
    --g_live;
    // The page of the next id stays: new objects are about to fill it.
    if (--slots.live == 0 && page != Page(g_nextId)) {
        slots.nextSpare = table_.spare;
        table_.spare = &slots;
        table_.pages[page] = nullptr;
    }
}

std::size_t ObjectRegistry::Live() { return g_live; }

Object::Object() : id_(g_nextId++) {
    AssertMainThread();
    ObjectRegistry::Add(id_, this);
}

Object::~Object() {
    if (alive_) ObjectRegistry::Remove(id_);
}

void Object::TakeNewId() {
    AssertMainThread();
    // The old id stops leading to this object; one marked dead has already left the table and
    // comes back alive under the new id.
    if (alive_) ObjectRegistry::Remove(id_);
    id_ = g_nextId++;
    alive_ = true;
    ObjectRegistry::Add(id_, this);
}

void Object::MarkDead() {
    if (!alive_) return;
    alive_ = false;
    ObjectRegistry::Remove(id_);
}

std::size_t Object::LiveCount() { return ObjectRegistry::Live(); }

}  // namespace engine
