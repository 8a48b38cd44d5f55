#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"
#include "ui/AnimationManager.h"
#include "ui/core/EngineHelper.h"

/// The ground of the widget objects: one instance of a small template wrapped for its
/// host, with typed references to the children the host fills. Holds no listeners, so it
/// can be dropped with its host at any time. `D` supplies `AssetsName` and `FindMember`.
template <class D>
class ExObj {
public:
    engine::Ref<engine::UiRect> recTrans;
    AnimationManager::Anims DotAnims;

    /// A fresh instance of the widget's own template, wrapped; null when it cannot be loaded.
    static std::unique_ptr<D> CreateInstance() {
        engine::SceneObject* obj = RsLoadManager::Instance().Get(D::AssetsName);
        auto* rect = obj ? dynamic_cast<engine::UiRect*>(obj->transform()) : nullptr;
        return rect ? std::make_unique<D>(rect) : nullptr;
    }

protected:
    explicit ExObj(engine::UiRect* trans) : recTrans(trans) {}
    ExObj(const ExObj&) = delete;
    ExObj& operator=(const ExObj&) = delete;
    ~ExObj() = default;

    /// Runs from the derived constructor, once its references exist.
    void Bind() {
        static_cast<D*>(this)->FindMember();
        DotAnims = AnimationManager::GetAllAnim(recTrans ? recTrans->gameObject() : nullptr);
    }
    /// The component on the child at `path` below the root, or null (logged: the template
    /// must have every child its widget names).
    template <class T>
    T* Child(const std::string& path) const {
        engine::Transform* t = recTrans ? recTrans->Find(path) : nullptr;
        T* found = nullptr;
        if constexpr (std::is_same_v<T, engine::UiRect>) found = dynamic_cast<engine::UiRect*>(t);
        else found = t ? t->gameObject()->GetComponent<T>() : nullptr;
        if (!found) Missing(path);
        return found;
    }
    /// The component on the root itself, or null (logged).
    template <class T>
    T* Self() const {
        T* found = recTrans ? recTrans->gameObject()->GetComponent<T>() : nullptr;
        if (!found) Missing("(root)");
        return found;
    }
    /// A nested widget over the child at `path`, or null when the child is missing.
    template <class W>
    std::unique_ptr<W> Nested(const std::string& path) const {
        auto* t = Child<engine::UiRect>(path);
        return t ? std::make_unique<W>(t) : nullptr;
    }

private:
    static void Missing(const std::string& path) {
        Log::Error(std::string(D::AssetsName) + ": no " + path, LogColor::red);
    }
};
