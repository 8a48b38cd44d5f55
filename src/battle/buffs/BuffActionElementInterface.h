#pragma once
#include <memory>

#include "engine/core/Delegate.h"

class BuffActionContr;

/// A callback with identity: the same method of the same object is one entry of a buff's
/// delay table. An empty `fn` is none.
using BuffCallback = engine::Delegate<void()>::Handler;

/// `obj`'s `method` as a callback with that identity.
template <class T>
BuffCallback BuffCall(T* obj, void (T::*method)()) {
    return engine::Delegate<void()>::Bind(obj, method);
}

/// What a buff holds of one element action.
class BuffActionElementInterface : public std::enable_shared_from_this<BuffActionElementInterface> {
public:
    virtual ~BuffActionElementInterface() = default;
    /// Starts the element on `aBuffActionContr` at list position `aCurIndex`;
    /// `aEndCallBack` (maybe none) is the next step of its list, called when it is done.
    virtual void StartAction(BuffActionContr* aBuffActionContr, int aCurIndex, BuffCallback aEndCallBack) = 0;
    /// Stops the element, undoes its effect when it took effect, and pools it.
    virtual void RecoveryDestroy() = 0;
};
