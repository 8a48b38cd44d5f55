#pragma once
#include <any>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "resources/SpawnManager.h"
#include "resources/script/BaseScrollElement.h"

/// Shared ground of the list cells that only bind their template's children.
class ElementCell : public BaseScrollElement {
public:
    void OnInit() override {}
    void SetElement() override {}
    void Dispose() override {}
    void UpdateInfo(MsgArgs*) override {}

protected:
    /// The row a list refresh names (its argument 1), or -1.
    static int RowOf(MsgArgs* args) {
        const std::any* a = args ? args->Get(1) : nullptr;
        const int* row = a ? std::any_cast<int>(a) : nullptr;
        return row ? *row : -1;
    }
    engine::UiRect* Root() const { return dynamic_cast<engine::UiRect*>(linkedTrans()); }
    /// The component on the child at `path` below the cell's root, or null.
    template <class T>
    T* Child(const std::string& path) const {
        engine::Transform* root = linkedTrans();
        engine::Transform* t = root ? root->Find(path) : nullptr;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    /// A cell of type `C` over a pooled instance of its template, or null. Pools know a
    /// template by its name, the last part of its path.
    template <class C>
    static std::unique_ptr<C> Spawn() {
        const std::string path = C::AssetsName;
        engine::SceneObject* obj = SpawnManager::Instance().SpwanObject(path.substr(path.rfind('/') + 1));
        auto* rect = obj ? dynamic_cast<engine::UiRect*>(obj->transform()) : nullptr;
        return rect ? std::make_unique<C>(rect) : nullptr;
    }
};
