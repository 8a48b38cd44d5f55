#pragma once
#include "resources/script/AdapterMember.h"
#include "resources/script/ScriptAdapter.h"

/// The host's equality-comparer interface over 32-bit integers.
class IIntEqualityComparer {
public:
    virtual ~IIntEqualityComparer() = default;
    virtual bool Equals(int x, int y) = 0;
    virtual int GetHashCode(int value) = 0;
};

/// Lets a script class implement `IIntEqualityComparer`; both members always go to it.
class IntEqualityComparerAdapter : public IIntEqualityComparer, public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    using ScriptAdapter::ScriptAdapter;
    bool Equals(int x, int y) override;
    int GetHashCode(int value) override;
    std::string ToString() { return ToText(true); }

private:
    AdapterMember equals_{"Equals", 2};
    AdapterMember getHashCode_{"GetHashCode", 1};
};
