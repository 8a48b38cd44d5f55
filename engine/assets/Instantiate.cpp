/*
 * Turns a parsed template into live objects in two passes. Build creates the tree depth first and
 * records each component with its template entry; Instantiate then applies the settings from that
 * record. The root is inactive throughout, and is parented and given its own active state only at
 * the end.
 */
#include "engine/assets/Instantiate.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Console.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Borrows the entry from the template, so the template must stay alive and unchanged until the
// settings are applied.
struct Made {
    Component* component;
    const TemplateComponent* entry;
};

SceneObject* Build(const TemplateNode& node, const std::string& name, const std::string& templateName,
                   Transform* parent, std::vector<Made>& made) {
    SceneObject* o = SceneObject::Create(name);
    // The root stays inactive until the whole tree stands, so no callback sees half a copy.
    o->SetActive(parent ? node.active : false);
    if (parent) o->transform()->SetParent(parent, false);
    o->SetLayer(node.layer);
    o->SetTag(node.tag);
    Transform* t = o->transform();
    t->SetLocalPosition(node.position);
    t->SetLocalEulerAngles(node.eulerAngles);
    t->SetLocalScale(node.scale);
    if (node.rect) {
        auto* rt = UiRect::Ensure(o);
        rt->SetAnchorMin(node.rect->anchorMin);
        rt->SetAnchorMax(node.rect->anchorMax);
        rt->SetPivot(node.rect->pivot);
        rt->SetSizeOffset(node.rect->sizeOffset);
        rt->SetAnchorPosition(node.rect->anchorPosition);
        t = rt;
    }
    for (const TemplateComponent& entry : node.components) {
        if (!ComponentRegistry::IsRegistered(entry.type)) {
            Console::LogWarning("Template " + templateName + ": unknown component type \"" + entry.type + "\" on \"" +
                                node.name + "\"");
            continue;
        }
        if (Component* c = ComponentRegistry::Add(*o, entry.type)) made.push_back({c, &entry});
    }
    // Children attach to t, which is the UiRect when the node has one. They follow the node's own
    // components, so settings are later applied parent first.
    for (const TemplateNode& child : node.children) Build(child, child.name, templateName, t, made);
    return o;
}

}  // namespace

SceneObject* Instantiate(const Template* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->IsAlive()) {
        Console::LogError("Instantiate: the template is null");
        return nullptr;
    }
    if (!original->IsValid()) return nullptr;
    const std::string& templateName = original->name();
    std::vector<Made> made;
    SceneObject* root = Build(original->root(), templateName + "(Clone)", templateName, nullptr, made);

    // Settings after the whole tree exists, so references to later nodes resolve.
    TemplateContext context(templateName, root);
    // A throwing hook costs only that component the rest of its settings: the component stays, and
    // the loop goes on.
    for (auto& [component, entry] : made) {
        if (const auto* apply = ComponentRegistry::FindApply(entry->type)) {
            try {
                (*apply)(*component, entry->settings, context);
            } catch (const std::exception& e) {
                Console::LogError("Template " + templateName + ": bad settings of " + entry->type + " on \"" +
                                  component->gameObject()->name() + "\": " + e.what());
            }
        }
        // Done while the root is still inactive, so a disabled behaviour gets no OnEnable on
        // activation.
        if (auto* b = component->AsBehaviour(); b && !entry->enabled) b->SetEnabled(false);
    }

    // Parented before activation, so Awake already sees the final place. With a template at (1, 1,
    // 0) and a parent at (10, 0, 0), the root ends at world (11, 1, 0), or at (1, 1, 0) when
    // worldPositionStays is true.
    if (parent) root->transform()->SetParent(parent, worldPositionStays);
    root->SetActive(original->root().active);
    return root;
}

}  // namespace engine
