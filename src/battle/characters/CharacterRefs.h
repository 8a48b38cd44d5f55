#pragma once
#include <algorithm>
#include <any>
#include <vector>

#include "battle/characters/CharacterContrBase.h"
#include "engine/core/Ref.h"

/// The battle's lists of characters hold `engine::Ref`s, so an entry whose character is
/// gone reads as null. Entries are matched by instance id, which stays valid after the
/// character is destroyed. Characters travel on the message bus as
/// `engine::Ref<CharacterContrBase>`.
namespace CharacterRefs {

template <class T, class U>
bool Contains(const std::vector<engine::Ref<T>>& list, const U* c) {
    return c && std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.id() == c->GetInstanceID(); });
}

/// Appends `c` unless listed.
template <class T, class U>
void AddOnce(std::vector<engine::Ref<T>>& list, U* c) {
    if (c && !Contains(list, c)) list.emplace_back(c);
}

/// Drops the first entry of `c`; false when it was not listed.
template <class T, class U>
bool Remove(std::vector<engine::Ref<T>>& list, const U* c) {
    if (!c) return false;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.id() == c->GetInstanceID(); });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

/// A character as a message argument.
inline std::any Arg(CharacterContrBase* c) { return engine::Ref<CharacterContrBase>(c); }

}  // namespace CharacterRefs
