/*
 * Resolves the store key: a non-empty override set at run time wins over the build's macro. The
 * override lives in a function-local static that an engine reset clears.
 */
#include "platform/iap/StorePublicKey.h"

#include "engine/core/Engine.h"

#ifndef HD_STORE_PUBLIC_KEY
#define HD_STORE_PUBLIC_KEY ""
#endif

namespace {
std::string& Override() {
    static std::string key;
    static const bool hooked = (engine::AddResetHook([] { key.clear(); }), true);
    (void)hooked;
    return key;
}
}  // namespace

std::string StorePublicKey::Get() { return Override().empty() ? std::string(HD_STORE_PUBLIC_KEY) : Override(); }
void StorePublicKey::Set(std::string key) { Override() = std::move(key); }
