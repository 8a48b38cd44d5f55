#pragma once
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace NuvoFramework {

/// A dictionary that enumerates in insertion order, as the game's tables and map cells
/// are read: rows in file order, pairs in cell order. Lookups are hashed.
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
        auto [it, fresh] = _index.try_emplace(key, _items.size());
        if (!fresh) return false;
        _items.emplace_back(std::move(key), std::move(value));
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

    /// Room for `count` keys without moving the items or rehashing.
    void Reserve(std::size_t count) {
        _items.reserve(count);
        _index.reserve(count);
    }

    V* TryGet(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_items[it->second].second;
    }
    const V* TryGet(const K& key) const { return const_cast<OrderedMap*>(this)->TryGet(key); }
    bool ContainsKey(const K& key) const { return _index.count(key) != 0; }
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
        _index.clear();
    }

    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    bool operator==(const OrderedMap& other) const { return _items == other._items; }

private:
    std::vector<value_type> _items;
    std::unordered_map<K, std::size_t> _index;
};

}  // namespace NuvoFramework
