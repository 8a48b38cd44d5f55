#pragma once
#include "data/persistence/RecordFields.h"
#include "engine/math/Color.h"
#include "engine/math/Keyframe.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The member lists of the engine's value types: the reader fills their public fields by
// name; the writer uses them unless a converter is registered (`JsonExtraRegister`).
namespace data {

template <>
struct JsonExternalFields<engine::Vector2> {
    static const RecordFields<engine::Vector2>& Get();
};
template <>
struct JsonExternalFields<engine::Vector3> {
    static const RecordFields<engine::Vector3>& Get();
};
template <>
struct JsonExternalFields<engine::Color> {
    static const RecordFields<engine::Color>& Get();
};
template <>
struct JsonExternalFields<engine::Quaternion> {
    static const RecordFields<engine::Quaternion>& Get();
};
template <>
struct JsonExternalFields<engine::Keyframe> {
    static const RecordFields<engine::Keyframe>& Get();
};

}  // namespace data
