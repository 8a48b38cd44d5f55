/*
 * Runs the per-frame pass over the hooked buffs and recycles their objects through a pool. An
 * entry pairs a buff with the life it was hooked for, because the pool may hand the same object to
 * a new buff while a pass is under way. Removal during a pass only blanks the entry; the blanks
 * are erased when the outermost pass ends.
 */
#include "battle/buffs/BuffContrManager.h"

#include <algorithm>

#include "battle/buffs/BuffActionContr.h"

void BuffTickList::Add(BuffActionContr* buff, std::uint64_t life) {
    entries.push_back({buff, life});
    ++live;
}

void BuffTickList::Remove(const BuffActionContr* buff) {
    for (auto i = entries.size(); i-- > 0;) {
        if (entries[i].buff != buff) continue;
        --live;
        if (passes > 0) {
            entries[i].buff = nullptr;  // the pass still reads by position
            holes = true;
        } else {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void BuffTickList::Invoke() {
    if (live == 0) return;
    // The destructor also runs when a tick throws; otherwise `passes` would stay above 0 and
    // blanked entries would never be erased.
    struct Pass {
        BuffTickList& list;
        explicit Pass(BuffTickList& l) : list(l) { ++list.passes; }
        ~Pass() {
            if (--list.passes == 0) list.Compact();
        }
    } pass(*this);
    // By position: a buff's tick may hook others, which grows the list.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a tick that hooks another buff can reallocate `entries` and leave a
        // reference dangling.
        const Entry e = entries[i];
        if (e.buff && e.buff->life == e.life) e.buff->OnUpdate();
    }
}

void BuffTickList::Compact() {
    if (!holes) return;
    holes = false;
    std::erase_if(entries, [](const Entry& e) { return e.buff == nullptr; });
}

void BuffContrManager::Update() {
    released.clear();
    if (UpdateAction.HasSubscribers()) UpdateAction.Invoke();
}

std::shared_ptr<BuffActionContr> BuffContrManager::GetBuffActionContr() {
    if (BuffActionContrsPool.empty()) return std::make_shared<BuffActionContr>();
    std::shared_ptr<BuffActionContr> spare = BuffActionContrsPool.front();
    BuffActionContrsPool.erase(BuffActionContrsPool.begin());
    return spare;
}

void BuffContrManager::RecoveryPool(const std::shared_ptr<BuffActionContr>& buff) {
    if (!buff || !buff->IsDestroy()) return;
    if (std::find(BuffActionContrsPool.begin(), BuffActionContrsPool.end(), buff) != BuffActionContrsPool.end())
        return;
    if (BuffActionContrsPool.size() <= MaxPool)
        BuffActionContrsPool.push_back(buff);
    else
        released.push_back(buff);
}
