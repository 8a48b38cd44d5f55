#pragma once
#include <any>
#include <deque>
#include <memory>
#include <vector>

/// The host's plain first-in-first-out queue of objects.
class ObjectQueue {
public:
    virtual ~ObjectQueue() = default;
    virtual int Count() { return static_cast<int>(items_.size()); }
    virtual std::shared_ptr<ObjectQueue> Clone() { return std::make_shared<ObjectQueue>(*this); }
    virtual bool IsSynchronized() { return false; }
    virtual void* SyncRoot() { return this; }
    virtual void Clear() { items_.clear(); }
    /// Copies into `array` from `index` on, as far as it has room.
    virtual void CopyTo(std::vector<std::any>& array, int index);
    virtual void Enqueue(std::any obj) { items_.push_back(std::move(obj)); }
    /// The items in order, as the enumerator would give them.
    virtual std::vector<std::any> GetEnumerator() { return ToArray(); }
    /// Empty when the queue is.
    virtual std::any Dequeue();
    virtual std::any Peek() { return items_.empty() ? std::any{} : items_.front(); }
    /// Compares integers, texts and flags by value.
    virtual bool Contains(const std::any& obj);
    virtual std::vector<std::any> ToArray() { return {items_.begin(), items_.end()}; }
    virtual void TrimToSize() { items_.shrink_to_fit(); }

private:
    std::deque<std::any> items_;
};
