#pragma once
#include "engine/core/Component.h"

/// The developer panel. Only its place in the scene exists so far: the debug stream
/// config puts it on the "GM" object.
class GUITest : public engine::Behaviour {};
