#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

/// Buff id to level in the order the ids were first recorded: the battle puts a table's
/// buffs on in that order, so a buff that scales what an earlier one added sees it. A
/// later level for a recorded id replaces the earlier one in place. Tables hold a few
/// entries, so lookups walk the list.
class BuffLevelTable {
public:
    using value_type = std::pair<int, int>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    BuffLevelTable() = default;
    BuffLevelTable(std::initializer_list<value_type> entries) {
        for (const auto& [id, level] : entries) (*this)[id] = level;
    }

    /// The level of `buffId`, recorded as 0 at the end when it is new.
    int& operator[](int buffId) { return try_emplace(buffId, 0).first->second; }
    /// Records `level` at the end unless `buffId` is recorded; the entry and whether it is new.
    std::pair<iterator, bool> try_emplace(int buffId, int level) {
        if (auto it = find(buffId); it != end()) return {it, false};
        entries_.emplace_back(buffId, level);
        return {entries_.end() - 1, true};
    }
    iterator find(int buffId) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == buffId) return it;
        return entries_.end();
    }
    const_iterator find(int buffId) const { return const_cast<BuffLevelTable*>(this)->find(buffId); }
    bool contains(int buffId) const { return find(buffId) != end(); }
    /// Forgets `buffId`, keeping the others' order; the number of entries removed.
    std::size_t erase(int buffId) {
        const auto it = find(buffId);
        if (it == end()) return 0;
        entries_.erase(it);
        return 1;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    bool operator==(const BuffLevelTable&) const = default;

private:
    std::vector<value_type> entries_;
};
