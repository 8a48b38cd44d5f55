/*
 * Fills the converter table before giving up the frame.
 */
#include "data/json/JsonConfigData.h"

#include "data/json/JsonExtraRegister.h"

engine::Routine JsonConfigData::Load() {
    JsonExtraRegister::Install();
    co_await engine::NextFrame{};
}
