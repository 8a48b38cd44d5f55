#pragma once
#include "data/persistence/BaseLocalData.h"

/// Registers the JSON converters of the engine's value types.
class JsonConfigData : public BaseLocalData {
public:
    using BaseLocalData::BaseLocalData;
    /// Registers them, then waits one frame.
    engine::Routine Load() override;
};
