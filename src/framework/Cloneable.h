#pragma once
#include <memory>

namespace NuvoFramework::NuvoPool {

/// Copies for record types T (derive as `struct Row : Cloneable<Row>`). Members held by
/// value are copied whole; shared pointers stay shared in every form, since a copy
/// constructor is the one copy C++ gives a type. A type that needs its pointed-to
/// objects copied too gives itself a copy constructor that does it.
template <class T>
class Cloneable {
public:
    std::shared_ptr<T> Clone() const { return std::make_shared<T>(Self()); }
    std::shared_ptr<T> ShallowClone() const { return Clone(); }
    std::shared_ptr<T> DeepClone() const { return Clone(); }

protected:
    Cloneable() = default;
    ~Cloneable() = default;

private:
    const T& Self() const { return static_cast<const T&>(*this); }
};

}  // namespace NuvoFramework::NuvoPool
