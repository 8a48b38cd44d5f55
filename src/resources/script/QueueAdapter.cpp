/*
 * Puts a script class in front of the host queue, with calls running in two directions. A host
 * call enters an override here, which asks the script through `Try` and falls back to the
 * `ObjectQueue` body when the optional comes back empty. A script's base call enters through
 * `InvokeHost`, which finds the member by name and calls it again. The items stay in the base
 * class, so overriding one member leaves the others working on the same data.
 */
#include "resources/script/QueueAdapter.h"

using engine::script::Args;
using engine::script::Value;
using engine::script::ValueAs;
using Items = std::vector<std::any>;

engine::script::AdapterDescriptor QueueAdapter::Descriptor() {
    return {"Queue", "QueueAdapter", [](auto domain, auto obj) -> Value {
                return std::shared_ptr<ObjectQueue>(std::make_shared<QueueAdapter>(std::move(domain), std::move(obj)));
            }};
}

int QueueAdapter::Count() {
    auto v = Try(count_);
    return v ? ValueAs<int>(*v) : ObjectQueue::Count();
}
std::shared_ptr<ObjectQueue> QueueAdapter::Clone() {
    auto v = Try(clone_);
    // The fallback copies just the base part: the result is a plain `ObjectQueue` with the same
    // items and no script object behind it.
    return v ? ValueAs<std::shared_ptr<ObjectQueue>>(*v) : ObjectQueue::Clone();
}
bool QueueAdapter::IsSynchronized() {
    auto v = Try(isSynchronized_);
    return v ? ValueAs<bool>(*v) : ObjectQueue::IsSynchronized();
}
void* QueueAdapter::SyncRoot() {
    auto v = Try(syncRoot_);
    return v ? ValueAs<void*>(*v) : ObjectQueue::SyncRoot();
}
void QueueAdapter::Clear() {
    // The test is on the optional and not on the value in it, so an override that returns an empty
    // value still replaces the host's body.
    if (!Try(clear_)) ObjectQueue::Clear();
}
void QueueAdapter::CopyTo(Items& array, int index) {
    // The array travels as a pointer, so a script override fills the caller's own vector.
    if (!Try(copyTo_, {Value(&array), Value(index)})) ObjectQueue::CopyTo(array, index);
}
void QueueAdapter::Enqueue(std::any obj) {
    // The arguments get a copy, because `obj` is still needed for the fallback and may be moved
    // only there.
    if (!Try(enqueue_, {obj})) ObjectQueue::Enqueue(std::move(obj));
}
Items QueueAdapter::GetEnumerator() {
    auto v = Try(enumerator_);
    // The base body calls the virtual `ToArray`, so a script that overrides just `ToArray` changes
    // the enumeration too.
    return v ? ValueAs<Items>(*v) : ObjectQueue::GetEnumerator();
}
std::any QueueAdapter::Dequeue() {
    auto v = Try(dequeue_);
    return v ? *v : ObjectQueue::Dequeue();
}
std::any QueueAdapter::Peek() {
    auto v = Try(peek_);
    return v ? *v : ObjectQueue::Peek();
}
bool QueueAdapter::Contains(const std::any& obj) {
    auto v = Try(contains_, {obj});
    return v ? ValueAs<bool>(*v) : ObjectQueue::Contains(obj);
}
Items QueueAdapter::ToArray() {
    auto v = Try(toArray_);
    return v ? ValueAs<Items>(*v) : ObjectQueue::ToArray();
}
void QueueAdapter::TrimToSize() {
    if (!Try(trimToSize_)) ObjectQueue::TrimToSize();
}

// Members without a result fall through the remaining name tests to the empty value at the end, as
// does an unknown name.
Value QueueAdapter::InvokeHost(const std::string& member, Args& args) {
    // A missing argument reads as an empty value instead of running past the end of `args`.
    auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : Value{}; };
    if (member == "get_Count") return Count();
    if (member == "Clone") return Clone();
    if (member == "get_IsSynchronized") return IsSynchronized();
    if (member == "get_SyncRoot") return SyncRoot();
    if (member == "Clear") Clear();
    // Without an array to write to, the copy is skipped and the script gets the empty value.
    if (member == "CopyTo" && ValueAs<Items*>(arg(0))) CopyTo(*ValueAs<Items*>(arg(0)), ValueAs<int>(arg(1)));
    if (member == "Enqueue") Enqueue(arg(0));
    if (member == "GetEnumerator") return GetEnumerator();
    if (member == "Dequeue") return Dequeue();
    if (member == "Peek") return Peek();
    if (member == "Contains") return Contains(arg(0));
    if (member == "ToArray") return ToArray();
    if (member == "TrimToSize") TrimToSize();
    return {};
}
