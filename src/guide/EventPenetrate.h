#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastFilter.h"

/// The hit filter of the guide's hole mask: without a target the mask takes every tap;
/// with one, taps inside the target's rectangle pass through to what lies below.
class EventPenetrate : public engine::Behaviour, public engine::RaycastFilter {
public:
    engine::Ref<engine::Image> target;

    void SetTargetImage(engine::Image* image) { target = image; }
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
};
