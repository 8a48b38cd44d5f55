#pragma once
#include "resources/RsLoadManager.h"

/// Keeps the pools out of `RsLoadManager::Get` while it lives: the pools are being made,
/// or their instances kept ready, and those read the templates they load themselves.
struct RsLoadPoolsOff {
    RsLoadPoolsOff() { RsLoadManager::Instance().UseSpawnPool = false; }
    ~RsLoadPoolsOff() { RsLoadManager::Instance().UseSpawnPool = true; }
    RsLoadPoolsOff(const RsLoadPoolsOff&) = delete;
    RsLoadPoolsOff& operator=(const RsLoadPoolsOff&) = delete;
};
