#pragma once
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Camera.h"
#include "engine/assets/Material.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Shader.h"
#include "engine/platform/WebRequest.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/WebRequestAwaiter.h"

/// Extension helpers on engine, UI and collection values. Main thread only.
///
/// The graphic and control helpers are generic over the UI types, which follow the
/// engine's property names: an image or graphic has `SetMaterial(Material*)` and
/// `SetMaterialDirty()`; a button or toggle has `enabled()`, `SetEnabled(bool)` and
/// its object's image is the one greyed.
class CSExtention {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    CSExtention() = delete;

    static constexpr const char* GrayShaderPath = "Shaders/UI/UIGrey";

    /// How the grey shader is loaded by resource path; the resource layer installs it.
    static std::function<engine::Shader*(const std::string&)> LoadShaderFunc;

    /// Perspective: the view's top-left, top-right, bottom-left and bottom-right corners
    /// at `distance` in front of the camera. `corners` must hold four entries; a shorter
    /// array is left alone, with a log line.
    static void GetCameraBounds(const engine::Camera* cam, float distance, std::span<Vector3> corners);
    /// Orthographic: the same corners in the camera's own plane.
    static void GetCameraBounds(const engine::Camera* cam, std::span<Vector3> corners);
    static void IdentityTransform(engine::Transform* trans);
    static void SetLayer(engine::SceneObject* obj, int layer, bool isContainChild);

    /// A shuffled copy: each element goes to a uniform place of the copy so far.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list);

    /// "[a,b]"; "[]" when empty, "" for no list.
    template <class T>
    static std::string ToString(const std::vector<T>* list);
    /// "[pair,pair]" with the pairs in the form below; "[]" when empty, "" for none.
    template <class Map>
        requires requires(const Map& m) { m.begin()->first; m.begin()->second; }
    static std::string ToString(const Map* dic);
    /// {"Key":"<key> ","Value":<value>}; the blank behind the key is the statistics
    /// parameters' format.
    template <class K, class V>
    static std::string ToString(const std::pair<K, V>& keyValue);

    /// The shared grey material, made on first use. Without the shader: a log line and
    /// null, and the next call tries again.
    static engine::Material* GetGrayMat();

    template <class TImage>
    static void SetGray(TImage* img, bool notGray);
    /// Every `TGraphic` on the object and its descendants, inactive ones included.
    template <class TGraphic>
    static void SetGray(engine::SceneObject* aObj, bool notGray);
    /// Only on a change of state: sets it and greys the control's image when disabled.
    template <class TImage, class TControl>
    static void SetEnable(TControl* control, bool enbale);

    static Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
    static Vector3 ToVector3(Vector2 v, float z) { return {v.x, v.y, z}; }
    /// The most negative value comes back unchanged.
    static int Abs(int v) { return v < 0 ? static_cast<int>(0u - static_cast<unsigned>(v)) : v; }
    static std::int64_t Abs(std::int64_t v) {
        return v < 0 ? static_cast<std::int64_t>(0ull - static_cast<std::uint64_t>(v)) : v;
    }
    static float Abs(float v) { return v < 0 ? -v : v; }

    static WebRequestAwaiter GetAwaiter(std::shared_ptr<engine::WebRequestAsyncOperation> asyncOp) {
        return WebRequestAwaiter(std::move(asyncOp));
    }

    static engine::Ref<engine::Material> grayMat;

private:
    template <class T>
    static std::string TextOf(const T& v) {
        if constexpr (std::is_convertible_v<const T&, std::string>)
            return std::string(v);
        else
            return fmt::format("{}", v);
    }
};

template <class T>
std::vector<T> CSExtention::RandomSortList(const std::vector<T>& list) {
    std::mt19937 random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    for (const T& item : list) {
        std::uniform_int_distribution<std::size_t> at(0, shuffled.size());
        shuffled.insert(shuffled.begin() + static_cast<std::ptrdiff_t>(at(random)), item);
    }
    return shuffled;
}

template <class T>
std::string CSExtention::ToString(const std::vector<T>* list) {
    if (!list) return "";
    std::string text = "[";
    for (std::size_t i = 0; i < list->size(); ++i) text += (i ? "," : "") + TextOf((*list)[i]);
    return text + "]";
}

template <class Map>
    requires requires(const Map& m) { m.begin()->first; m.begin()->second; }
std::string CSExtention::ToString(const Map* dic) {
    if (!dic) return "";
    std::string text = "[";
    bool first = true;
    for (const auto& [key, value] : *dic) {
        text += (first ? "" : ",") + ToString(std::pair(key, value));
        first = false;
    }
    return text + "]";
}

template <class K, class V>
std::string CSExtention::ToString(const std::pair<K, V>& keyValue) {
    return "{\"Key\":\"" + TextOf(keyValue.first) + " \",\"Value\":" + TextOf(keyValue.second) + "}";
}

template <class TImage>
void CSExtention::SetGray(TImage* img, bool notGray) {
    if (!img) return;
    if (notGray) {
        img->SetMaterial(nullptr);
        return;
    }
    img->SetMaterial(GetGrayMat());
    img->SetMaterialDirty();
}

template <class TGraphic>
void CSExtention::SetGray(engine::SceneObject* aObj, bool notGray) {
    if (!aObj) return;
    for (TGraphic* graphic : aObj->GetComponentsInChildren<TGraphic>(true)) SetGray(graphic, notGray);
}

template <class TImage, class TControl>
void CSExtention::SetEnable(TControl* control, bool enbale) {
    if (!control || control->enabled() == enbale) return;
    control->SetEnabled(enbale);
    SetGray(control->gameObject()->template GetComponent<TImage>(), enbale);
}
