/*
 * Installs the extra JSON registrations, then waits one frame before finishing.
 */
#include "data/JsonConfigData.h"

#include "data/JsonExtraRegister.h"

engine::Routine JsonConfigData::Load() {
    JsonExtraRegister::Install();
    co_await engine::NextFrame{};
}
