#pragma once
#include "engine/assets/Asset.h"

namespace engine {

/// A new asset with the content of `source`, owned by the asset store and named
/// `source`'s name + "(Clone)", as an instantiated template is. Null, with a log line,
/// for a kind of asset that cannot be copied; null for a null source.
Asset* DuplicateAsset(const Asset* source);

template <class T>
T* Duplicate(const T* source) {
    return static_cast<T*>(DuplicateAsset(source));
}

}  // namespace engine
