#pragma once
#include <string>

/// The store's licence public key handed to the billing plug-in: a build setting, empty
/// unless a build carries one. Without it the module refuses purchases.
class StorePublicKey {
public:
    static std::string Get();
    /// Tests and tools set another one; empty goes back to the build's.
    static void Set(std::string key);
};
