#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// An ordered list of value filters (shields, resistances, HP corrections). A filter has
/// the identity of its pointer: the element that adds one keeps it to remove it again.
template <class Sig>
class CallbackList {
public:
    using Fn = std::function<Sig>;
    using Callback = std::shared_ptr<const Fn>;

    static Callback Make(Fn fn) { return std::make_shared<const Fn>(std::move(fn)); }

    /// Appended; a filter added twice runs twice.
    void Add(const Callback& c) {
        if (c) list_.push_back(c);
    }
    /// Drops the last occurrence; a filter not listed is ignored.
    void Remove(const Callback& c) {
        auto it = std::find(list_.rbegin(), list_.rend(), c);
        if (it != list_.rend()) list_.erase(std::next(it).base());
    }
    /// The filters as they stand, for a pass that may change the list.
    std::vector<Callback> Snapshot() const { return list_; }
    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }
    void clear() { list_.clear(); }

private:
    std::vector<Callback> list_;
};
