/*
 * Turns skeleton JSON into a SkeletonData and looks its parts up by name. FromJson is the way in:
 * it calls Read, which builds bones first, then slots that refer to them, then skins and
 * animations, and throws at the first fault. FromJson turns that throw into one log line and a
 * null result, so callers never get a half-read skeleton.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Anything but an array of two or more elements gives the default vector, and a missing third
// element gives z = 0. An element that is not a number throws from get, which rejects the whole
// skeleton.
Vector3 ReadPoint(const json& j) {
    if (!j.is_array() || j.size() < 2) return {};
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
}

template <class T>
const T* ByName(const std::vector<T>& list, const std::string& name) {
    // The pointer returned leads into the vector itself, so it holds only while that list is
    // neither changed nor destroyed.
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.name == name; });
    return it == list.end() ? nullptr : &*it;
}

int BoneIndex(const std::vector<SkeletonData::Bone>& bones, const std::string& name) {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

// Throws std::runtime_error with the reason; the caller logs it once.
std::shared_ptr<SkeletonData> Read(const json& j) {
    auto data = std::make_shared<SkeletonData>();
    std::set<std::string> seen;
    for (const json& b : j.value("bones", json::array())) {
        SkeletonData::Bone bone{b.at("name").get<std::string>(), -1, ReadPoint(b.value("position", json()))};
        if (!seen.insert(bone.name).second) throw std::runtime_error("duplicate bone \"" + bone.name + "\"");
        if (b.contains("parent")) {
            // The parent is looked up among the bones read so far, so it must be listed before its
            // child, and a bone naming itself is refused as well. Every parent index is therefore
            // lower than the bone's own, which rules out cycles and lets a walk up the parents end
            // at -1.
            bone.parent = BoneIndex(data->bones, b["parent"].get<std::string>());
            if (bone.parent < 0) throw std::runtime_error("bone \"" + bone.name + "\" names an unknown parent");
        }
        data->bones.push_back(std::move(bone));
    }
    for (const json& s : j.value("slots", json::array())) {
        SkeletonData::Slot slot{s.at("name").get<std::string>(), BoneIndex(data->bones, s.at("bone").get<std::string>())};
        if (slot.bone < 0) throw std::runtime_error("slot \"" + slot.name + "\" names an unknown bone");
        // The color is optional: a missing one, or one without exactly four elements, leaves the
        // slot white.
        if (const json c = s.value("color", json()); c.is_array() && c.size() == 4)
            slot.color = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
        data->slots.push_back(std::move(slot));
    }
    for (const json& s : j.value("skins", json::array())) data->skins.push_back(s.get<std::string>());
    // Emptied so that an animation may share its name with a bone.
    seen.clear();
    for (const json& a : j.value("animations", json::array())) {
        SkeletonData::Animation anim{a.at("name").get<std::string>(), a.at("duration").get<float>(), {}};
        if (!seen.insert(anim.name).second) throw std::runtime_error("duplicate animation \"" + anim.name + "\"");
        // Written as a negated comparison so that a NaN is refused too; a duration of 0 is
        // accepted.
        if (!(anim.duration >= 0)) throw std::runtime_error("animation \"" + anim.name + "\" has a negative duration");
        for (const json& e : a.value("events", json::array())) {
            SkeletonData::Event ev{e.at("name").get<std::string>(), e.at("time").get<float>()};
            if (!(ev.time >= 0)) throw std::runtime_error("event \"" + ev.name + "\" has a negative time");
            anim.events.push_back(std::move(ev));
        }
        // The stable sort keeps events of equal time in the order the JSON lists them, which is
        // also the order a player queues them in.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const auto& l, const auto& r) { return l.time < r.time; });
        data->animations.push_back(std::move(anim));
    }
    data->width = j.value("width", 0.0f);
    data->height = j.value("height", 0.0f);
    return data;
}

}  // namespace

const SkeletonData::Event* SkeletonData::Animation::FindEvent(const std::string& eventName) const {
    return ByName(events, eventName);
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const json& json, const std::string& source) {
    try {
        if (!json.is_object()) throw std::runtime_error("not an object");
        return Read(json);
    } catch (const std::exception& e) {
        // The JSON library's own exceptions, for a missing key or a wrong type, derive from
        // std::exception and so end up here along with those thrown by Read.
        Console::LogError("SkeletonData " + source + ": " + e.what());
        return nullptr;
    }
}

const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& name) const {
    return ByName(animations, name);
}
const SkeletonData::Bone* SkeletonData::FindBone(const std::string& name) const { return ByName(bones, name); }
const SkeletonData::Slot* SkeletonData::FindSlot(const std::string& name) const { return ByName(slots, name); }
bool SkeletonData::HasSkin(const std::string& name) const {
    return std::find(skins.begin(), skins.end(), name) != skins.end();
}

}  // namespace engine
