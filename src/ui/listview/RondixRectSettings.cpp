/*
 * Copies a list view's settings from template JSON into the list's public fields. `Register` hands
 * the same `Apply` to the component registry under two names, so vertical and horizontal lists
 * read the same keys. An absent key is no error: node references and the template source then stay
 * as they were, and the other values take a default.
 */
#include "ui/listview/RondixRectSettings.h"

#include <algorithm>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiRect.h"
#include "ui/listview/RondixHorizontalRect.h"
#include "ui/listview/RondixVerticalRect.h"

namespace {

// A null result makes `Apply` leave the field as it is. An absent key gives null without a lookup,
// while a value that is not a string throws.
engine::SceneObject* Node(const nlohmann::json& j, const char* key, const engine::TemplateContext& ctx) {
    if (!j.contains(key)) return nullptr;
    return ctx.FindNode(j.at(key).get<std::string>());
}

}  // namespace

void RondixRectSettings::Apply(RondixRect& list, const nlohmann::json& j, const engine::TemplateContext& ctx) {
    if (auto* c = Node(j, "content", ctx)) list.m_Content = engine::UiRect::Ensure(c);
    if (auto* v = Node(j, "viewport", ctx)) list.m_Viewport = engine::UiRect::Ensure(v);
    if (auto* h = Node(j, "horizontalScrollbar", ctx)) list.m_HorizontalScrollbar = h->GetComponent<engine::Scrollbar>();
    if (auto* v = Node(j, "verticalScrollbar", ctx)) list.m_VerticalScrollbar = v->GetComponent<engine::Scrollbar>();
    if (j.contains("templateName")) {
        list.templateSource = std::make_shared<RondixTemplateSource>();
        list.templateSource->templateName = j.at("templateName").get<std::string>();
    }
    // Clamping comes before the cast so the number stays within 0 to 2: a 7 is read as 2, a -1 as
    // 0.
    auto visibility = [&](const char* key) {
        return static_cast<engine::ScrollbarVisibility>(std::clamp(j.value(key, 0), 0, 2));
    };
    list.m_HorizontalScrollbarVisibility = visibility("horizontalScrollbarVisibility");
    list.m_VerticalScrollbarVisibility = visibility("verticalScrollbarVisibility");
    list.m_HorizontalScrollbarSpacing = j.value("horizontalScrollbarSpacing", 0.0f);
    list.m_VerticalScrollbarSpacing = j.value("verticalScrollbarSpacing", 0.0f);
    // The count and the threshold fall back on what the list already holds. The values below fall
    // back on literals, so JSON without their keys resets them.
    list.totalCount = j.value("totalCount", list.totalCount);
    list.threshold = j.value("threshold", list.threshold);
    list.reverseDirection = j.value("reverseDirection", false);
    list.rubberScale = j.value("rubberScale", 1.0f);
    list.m_Horizontal = j.value("horizontal", true);
    list.m_Vertical = j.value("vertical", true);
    list.m_MovementType = static_cast<RondixRect::MovementType>(std::clamp(j.value("movementType", 1), 0, 2));
    list.m_Elasticity = j.value("elasticity", 0.1f);
    list.m_Inertia = j.value("inertia", true);
    list.m_DecelerationRate = j.value("decelerationRate", 0.135f);
    list.m_ScrollSensitivity = j.value("scrollSensitivity", 1.0f);
}

void RondixRectSettings::Register() {
    engine::ComponentRegistry::Register<RondixVerticalRect>("RondixVerticalRect", &Apply);
    engine::ComponentRegistry::Register<RondixHorizontalRect>("RondixHorizontalRect", &Apply);
}
