#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A skeleton as our own JSON describes it: bones, slots, skins and named animations with
/// their durations and timed events. Read once, shared by every player of it.
class SkeletonData {
public:
    struct Bone {
        std::string name;
        /// Index of the parent bone, -1 for the root.
        int parent = -1;
        Vector3 setupPosition;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Color color{1, 1, 1, 1};
    };
    struct Event {
        std::string name;
        float time = 0;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        /// Sorted by time.
        std::vector<Event> events;
        /// The first event of that name, null when missing.
        const Event* FindEvent(const std::string& eventName) const;
    };

    /// Null, with a logged reason, when the JSON is not a skeleton (a bad bone parent or
    /// slot bone, a negative duration or event time, a duplicate name).
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& json, const std::string& source);

    const Animation* FindAnimation(const std::string& name) const;
    const Bone* FindBone(const std::string& name) const;
    const Slot* FindSlot(const std::string& name) const;
    bool HasSkin(const std::string& name) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<std::string> skins;
    std::vector<Animation> animations;
    float width = 0, height = 0;
};

}  // namespace engine
