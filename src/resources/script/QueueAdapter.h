/*
 * Pairs each virtual queue member with an `AdapterMember` that names its script counterpart. The
 * overrides use these to look for a script method, and `InvokeHost` takes the same names in the
 * other direction, so the two sets of names have to agree.
 */
#pragma once
#include "resources/script/AdapterMember.h"
#include "resources/script/ObjectQueue.h"
#include "resources/script/ScriptAdapter.h"

/// Lets a script class extend `ObjectQueue`; every member without an override keeps
/// the queue's own behaviour.
class QueueAdapter : public ObjectQueue, public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    using ScriptAdapter::ScriptAdapter;

    int Count() override;
    std::shared_ptr<ObjectQueue> Clone() override;
    bool IsSynchronized() override;
    void* SyncRoot() override;
    void Clear() override;
    void CopyTo(std::vector<std::any>& array, int index) override;
    void Enqueue(std::any obj) override;
    std::vector<std::any> GetEnumerator() override;
    std::any Dequeue() override;
    std::any Peek() override;
    bool Contains(const std::any& obj) override;
    std::vector<std::any> ToArray() override;
    void TrimToSize() override;
    // Guarded because the script's text conversion may come back here; the nested call then ends
    // with the class name instead of recursing.
    std::string ToString() { return ToText(true); }

protected:
    engine::script::Value InvokeHost(const std::string& member, engine::script::Args& args) override;

private:

    // Properties go by their getter name with `get_`, and the number is the argument count:
    // `CopyTo` passes an array and an index, hence 2. It has to match the arguments given to
    // `Try`.
    AdapterMember count_{"get_Count", 0};
    AdapterMember clone_{"Clone", 0};
    AdapterMember isSynchronized_{"get_IsSynchronized", 0};
    AdapterMember syncRoot_{"get_SyncRoot", 0};
    AdapterMember clear_{"Clear", 0};
    AdapterMember copyTo_{"CopyTo", 2};
    AdapterMember enqueue_{"Enqueue", 1};
    AdapterMember enumerator_{"GetEnumerator", 0};
    AdapterMember dequeue_{"Dequeue", 0};
    AdapterMember peek_{"Peek", 0};
    AdapterMember contains_{"Contains", 1};
    AdapterMember toArray_{"ToArray", 0};
    AdapterMember trimToSize_{"TrimToSize", 0};
};
