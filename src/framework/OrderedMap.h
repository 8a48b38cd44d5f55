#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace NuvoFramework {

/// A dictionary that enumerates in insertion order, as the game's tables and map cells
/// are read: rows in file order, pairs in cell order. Lookups are hashed once it holds
/// more than a few keys.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;

    OrderedMap() = default;
    /// The pairs in the order given; a repeated key keeps its first value.
    OrderedMap(std::initializer_list<value_type> pairs) {
        for (const auto& [k, v] : pairs) Add(k, v);
    }

    /// Adds a new key at the end; false (and nothing changed) when the key is present.
    bool Add(K key, V value) {
        if (Find(key) != kNone) return false;
        _items.emplace_back(std::move(key), std::move(value));
        Indexed(_items.size() - 1);
        return true;
    }
    /// Replaces the value of a present key in place, else adds it at the end.
    void Set(K key, V value) {
        if (V* v = TryGet(key)) {
            *v = std::move(value);
            return;
        }
        Add(std::move(key), std::move(value));
    }

    /// Room for `count` keys without moving the items or rebuilding the index.
    void Reserve(std::size_t count) {
        _items.reserve(count);
        if (count > kSmall && _slots.size() < SlotsFor(count)) Rebuild(SlotsFor(count));
    }

    V* TryGet(const K& key) {
        const std::size_t at = Find(key);
        return at == kNone ? nullptr : &_items[at].second;
    }
    const V* TryGet(const K& key) const { return const_cast<OrderedMap*>(this)->TryGet(key); }
    bool ContainsKey(const K& key) const { return Find(key) != kNone; }
    bool contains(const K& key) const { return ContainsKey(key); }
    /// The value of `key`, added at the end with a default value when missing.
    V& operator[](const K& key) {
        if (V* v = TryGet(key)) return *v;
        Add(key, V{});
        return _items.back().second;
    }
    /// The value of a present key; throws std::out_of_range for a missing one.
    const V& at(const K& key) const {
        if (const V* v = TryGet(key)) return *v;
        throw std::out_of_range("key not found");
    }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() {
        _items.clear();
        _slots.clear();
    }

    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    bool operator==(const OrderedMap& other) const { return _items == other._items; }

private:
    // Most map cells hold a few pairs: searched in order, they need no index at all.
    static constexpr std::size_t kSmall = 8;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // At most half of the slots are taken, so a probe ends soon at an empty one.
    static std::size_t SlotsFor(std::size_t count) {
        std::size_t slots = 16;
        while (slots < 2 * count) slots *= 2;
        return slots;
    }
    // Fibonacci hashing spreads keys that differ in their high bits only, or by a fixed step.
    std::size_t Home(const K& key) const {
        const std::uint64_t h = static_cast<std::uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> _shift);
    }

    std::size_t Find(const K& key) const {
        if (_slots.empty()) {
            for (std::size_t i = 0; i < _items.size(); ++i)
                if (_items[i].first == key) return i;
            return kNone;
        }
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t s = Home(key);; s = (s + 1) & mask) {
            const std::uint32_t slot = _slots[s];
            if (slot == 0) return kNone;
            if (_items[slot - 1].first == key) return slot - 1;
        }
    }

    // Item `at` has just been added.
    void Indexed(std::size_t at) {
        if (_slots.empty()) {
            if (_items.size() > kSmall) Rebuild(SlotsFor(_items.size()));
            return;
        }
        if (2 * _items.size() > _slots.size()) {
            Rebuild(_slots.size() * 2);
            return;
        }
        Place(at);
    }
    void Place(std::size_t at) {
        const std::size_t mask = _slots.size() - 1;
        std::size_t s = Home(_items[at].first);
        while (_slots[s] != 0) s = (s + 1) & mask;
        _slots[s] = static_cast<std::uint32_t>(at + 1);
    }
    void Rebuild(std::size_t slots) {
        _slots.assign(slots, 0);
        _shift = 64;
        for (std::size_t n = slots; n > 1; n /= 2) --_shift;
        for (std::size_t i = 0; i < _items.size(); ++i) Place(i);
    }

    std::vector<value_type> _items;
    std::vector<std::uint32_t> _slots;  // an item's index + 1, 0 for an empty slot; none while small
    int _shift = 64;                    // 64 - log2 of the slot count
};

}  // namespace NuvoFramework
