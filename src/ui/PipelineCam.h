#pragma once
#include "engine/core/Component.h"

/// A marker the scene's cameras may carry; it holds nothing and does nothing.
class PipelineCam : public engine::Behaviour {};
