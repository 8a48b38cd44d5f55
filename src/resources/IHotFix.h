#pragma once
#include "engine/core/Routine.h"

/// What a step reports while it checks a list; only `Download` is sent.
enum class RemoteStatus : int { Download = 0, Write = 1 };

/// One update step of the hot-update controller: its first-run copy, its remote update
/// and its final work, each a routine run to its end before the next step's.
class IHotFix {
public:
    virtual ~IHotFix() = default;
    virtual engine::Routine MoveExecute() = 0;
    virtual engine::Routine HotFixExecute() = 0;
    virtual engine::Routine FinalExecute() = 0;
};
