#pragma once
#include <unordered_map>

/// A dictionary of dictionaries: reading an outer key always leaves it present.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::unordered_map<T1, std::unordered_map<T2, T3>> {
public:
    bool ContainsKey(const T1& key1, const T2& key2) const {
        auto it = this->find(key1);
        return it != this->end() && it->second.contains(key2);
    }
};
