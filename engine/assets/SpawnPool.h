#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TemplatePool.h"
#include "engine/core/Component.h"

namespace engine {

/// A pool registration the component refuses (a second template of a known name).
class PoolException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A named page of template pools, as the game groups them.
struct PoolPage {
    std::string tag;
    std::vector<std::shared_ptr<TemplatePool>> pools;
};

/// The pool component: template pools by template name, handing out and taking back
/// instances. Idle instances wait inactive under this object. The pages are the game's
/// grouping and are kept here for it.
class SpawnPool : public Behaviour {
public:
    static constexpr const char* DuplicateNameError =
        "对象池中已存在同名文件: {0} 。请检查配置表和对象池是否存在同名对象";

    std::vector<PoolPage> pages;
    std::vector<std::shared_ptr<TemplatePool>> prefabPools;
    std::map<std::string, Ref<Template>, std::less<>> prefabs;
    /// While set, the pools registered leave their preload instances to their first spawn.
    bool deferPreloads = false;

    /// An instance of the named template, active, under `parent` (null: this object).
    /// Null when the name is unknown or its cap is reached.
    SceneObject* Spawn(std::string_view templateName, Transform* parent = nullptr);
    /// True for an instance now handed out.
    bool IsSpawned(const Transform* instance) const;
    bool HasTemplate(std::string_view templateName) const;
    /// Deactivates a handed-out instance and parks it under `parent`.
    void Despawn(Transform* instance, Transform* parent);

    /// Takes ownership, notes itself as owner, registers under the template's name and
    /// preloads (or defers it, see `deferPreloads`). Throws `PoolException` for a second
    /// template of a known name.
    void CreatePrefabPool(const std::shared_ptr<TemplatePool>& pool);
    /// The pool that made `instance`, or null.
    std::shared_ptr<TemplatePool> GetPrefabPool(const SceneObject* instance) const;
    /// The pool of the named template, or null.
    std::shared_ptr<TemplatePool> PoolNamed(std::string_view name) const;
    void UnregisterPrefabPool(const TemplatePool* pool);

    /// The configuration step; the game's extended component fills the pages here.
    virtual void LoadSpawnConfig(bool isHotFix) {}

protected:
    void OnDestroy() override;
};

}  // namespace engine
