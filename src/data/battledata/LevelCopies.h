#pragma once
#include <memory>
#include <string>

#include "data/battledata/LevelDataPool.h"

/// What the poolable battle data classes share: `CopyData` and `Recovery` over their
/// pool, and the deep copy made by writing the object and reading it back.
template <class T>
class LevelCopies {
public:
    static std::shared_ptr<T> CopyData(const std::shared_ptr<T>& data, int level, int fromId) {
        return LevelDataPool<T>::CopyData(data, level, fromId);
    }
    static void Recovery(const std::shared_ptr<T>& data) { LevelDataPool<T>::Recovery(data); }
    std::shared_ptr<T> Clone() const {
        std::shared_ptr<T> copy = T::FromJson(static_cast<const T&>(*this).ToJson(), source);
        copy->isLevelCopy = true;
        return copy;
    }
    /// False on an object read from its file (a master), true on its copies.
    bool IsLevelCopy() const { return isLevelCopy; }
    /// The master a copy was made from; the pool takes back only copies of the current one.
    std::weak_ptr<const T> levelMaster;

protected:
    /// The file the object came from, for data errors of its copies.
    std::string source;

private:
    bool isLevelCopy = false;
};
