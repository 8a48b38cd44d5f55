#pragma once
#include <algorithm>
#include <set>
#include <vector>

namespace NuvoFramework::Persistent {

/// Brings a pool's entries (each with an `id`) in line with the config's `ids`: entries
/// no longer listed go, new ids join at the end from `make(id)`, kept ones keep their
/// places and state.
template <class Entry, class Make>
void SyncPoolEntries(std::vector<Entry>& entries, const std::vector<int>& ids, Make make) {
    const std::set<int> wanted(ids.begin(), ids.end());
    std::erase_if(entries, [&](const Entry& entry) { return !wanted.contains(entry.id); });
    std::set<int> held;
    for (const auto& entry : entries) held.insert(entry.id);
    for (int id : ids)
        if (held.insert(id).second) entries.push_back(make(id));
}

}  // namespace NuvoFramework::Persistent
