/*
 * Bounded copying, removal from the front and search by value for the queue, whose items are
 * `std::any` and so have no comparison of their own.
 */
#include "resources/script/ObjectQueue.h"

#include <string>

namespace {

// `known` is set once both sides hold a `T`, which tells "compared and different" from "not this
// type".
template <class T>
bool SameAs(const std::any& a, const std::any& b, bool& known) {
    const T* x = std::any_cast<T>(&a);
    const T* y = std::any_cast<T>(&b);
    if (!x || !y) return false;
    known = true;
    return *x == *y;
}

// Two empty values are equal, and an empty one never equals a filled one. Both must hold the same
// one of the four types: int 1 and float 1.0f do not match.
bool SameValue(const std::any& a, const std::any& b) {
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    bool known = false;
    bool same = SameAs<int>(a, b, known) || SameAs<std::string>(a, b, known) || SameAs<bool>(a, b, known) ||
                SameAs<float>(a, b, known);
    return known && same;
}

}  // namespace

void ObjectQueue::CopyTo(std::vector<std::any>& array, int index) {
    // With four items, `index` 3 and an array of five, items 0 and 1 land in slots 3 and 4 and the
    // rest are dropped. A negative index copies nothing.
    for (std::size_t i = 0; i < items_.size() && index >= 0 && static_cast<std::size_t>(index) + i < array.size(); ++i)
        array[index + i] = items_[i];
}

std::any ObjectQueue::Dequeue() {
    if (items_.empty()) return {};
    std::any front = std::move(items_.front());
    items_.pop_front();
    return front;
}

bool ObjectQueue::Contains(const std::any& obj) {
    for (const auto& item : items_)
        if (SameValue(item, obj)) return true;
    return false;
}
