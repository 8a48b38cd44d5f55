/*
 * Bounds-checks the untyped lookup on which the typed Get template builds.
 */
#include "framework/MsgArgs.h"

const std::any* MsgArgs::Get(int nIndex) const {
    if (!args_ || nIndex < 0 || static_cast<std::size_t>(nIndex) >= args_->size()) return nullptr;
    return &(*args_)[static_cast<std::size_t>(nIndex)];
}
