/*
 * Update advances a stored copy of the angles and writes it back, without reading the transform
 * again after Start.
 */
#include "framework/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
    angle.y += 100 * engine::Time::deltaTime();
    transform()->SetEulerAngles(angle);
}
