/*
 * Supplies the member lists of engine types, which cannot carry a list inside their own class. The
 * lists give the member-wise form used when no converter is registered.
 */
#include "data/json/JsonValueTypes.h"

namespace data {

// Defines Get() for one type. The list is a static built on the first call, and later calls return
// the same object.
#define HD_VALUE_FIELDS(Type, ...)                                   \
    const RecordFields<Type>& JsonExternalFields<Type>::Get() {      \
        using Self = Type;                                           \
        static const RecordFields<Self> fields{__VA_ARGS__};         \
        return fields;                                               \
    }

// Listing order is writing order.
HD_VALUE_FIELDS(engine::Vector2, HD_JSON_FIELD(x), HD_JSON_FIELD(y))
HD_VALUE_FIELDS(engine::Vector3, HD_JSON_FIELD(x), HD_JSON_FIELD(y), HD_JSON_FIELD(z))
HD_VALUE_FIELDS(engine::Color, HD_JSON_FIELD(r), HD_JSON_FIELD(g), HD_JSON_FIELD(b), HD_JSON_FIELD(a))
HD_VALUE_FIELDS(engine::Quaternion, HD_JSON_FIELD(x), HD_JSON_FIELD(y), HD_JSON_FIELD(z), HD_JSON_FIELD(w))
HD_VALUE_FIELDS(engine::Keyframe, HD_JSON_FIELD(time), HD_JSON_FIELD(value), HD_JSON_FIELD(inTangent),
                HD_JSON_FIELD(outTangent), HD_JSON_FIELD(inWeight), HD_JSON_FIELD(outWeight),
                HD_JSON_FIELD(weightedMode), HD_JSON_FIELD(tangentMode))

#undef HD_VALUE_FIELDS

}  // namespace data
