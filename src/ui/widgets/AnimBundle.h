#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/SingletonBehaviour.h"

namespace NuvoFramework::NuvoTool {

/// Bursts pooled copies of a small template out of a point and flies them to a target
/// (the flying coins, diamonds and experience icons). Run the routines on the per-frame driver.
class AnimBundle : public NuvoFramework::Singleton::SingletonBehaviour<AnimBundle> {
public:
    using Callback = std::function<void()>;

    /// Flights of a fixed duration.
    static engine::Routine IGenerateTargetUI(engine::Vector3 from, engine::Vector3 to, int num, float range,
                                             float explodeTime, float flyTime, std::string spwanObjName,
                                             engine::Transform* parnet, Callback oneNumFun, Callback allEndFun,
                                             float secondsTime = 0.75f);
    /// Flights of a fixed speed, each ending in a small bounce.
    static engine::Routine IGenerateTargetUI1(engine::Vector3 from, engine::Vector3 to, int num, float range,
                                              float explodeTime, float flySpeed, std::string spwanObjName,
                                              engine::Transform* parnet, Callback oneNumFun, Callback allEndFun,
                                              float secondsTime = 0.75f);
};

}  // namespace NuvoFramework::NuvoTool
