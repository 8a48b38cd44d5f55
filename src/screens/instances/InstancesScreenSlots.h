#pragma once

/// The instance screens' classes, and what they lend the layers below them: the hub's
/// screen openings, the expedition map scene that comes and goes with the expedition's
/// manager, and the template kinds of that scene. Called once at start-up.
namespace InstancesScreenSlots {
void Regist();
}
