/*
 * Fills the component registry with the names that templates use and, where a class has settings,
 * the function that copies them from JSON into the new component. Most readers pass a fallback to
 * the JSON lookup, so a template may leave keys out. The last step hands the framework a function
 * that reads anchors from a transform.
 */
#include "ui/core/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIPointerInput.h"
#include "engine/ui/UiRect.h"
#include "framework/CameraOrthAreaContr.h"
#include "framework/UISeam.h"
#include "ui/CameraFitter.h"
#include "ui/CustomText/Text.h"
#include "ui/PipelineCam.h"
#include "ui/listview/RondixRectSettings.h"
#include "ui/core/TouchEventHandler.h"
#include "ui/widgets/UIGUIDrawLine.h"
#include "ui/core/UIState.h"

void UiComponents::Register() {
    // The game's label reads the same settings as the engine's.
    const auto* textApply = engine::ComponentRegistry::FindApply("Text");
    // The settings function is looked up once, at this moment, so the engine's "Text" has to be
    // registered earlier. If it is not found, an empty function is registered and the label is
    // still created.
    engine::ComponentRegistry::Register(
        "CustomText.Text", [](engine::SceneObject& o) -> engine::Component* { return o.AddComponent<CustomText::Text>(); },
        textApply ? *textApply : engine::ComponentRegistry::Apply{});
    // One reader serves both classes below through their CameraFitter part; a missing scale key
    // gives 1.
    auto fitter = [](CameraFitter& f, const nlohmann::json& j, const engine::TemplateContext&) {
        f.ScaleFixed_X = j.value("ScaleFixed_X", 1.0f);
        f.ScaleFixed_Y = j.value("ScaleFixed_Y", 1.0f);
    };
    engine::ComponentRegistry::Register<SpriteAdapter>("SpriteAdapter", fitter);
    engine::ComponentRegistry::Register<FOVLocker>("FOVLocker", fitter);
    engine::ComponentRegistry::Register<UIState>("UIState");
    RondixRectSettings::Register();
    engine::ComponentRegistry::Register<TouchEventHandler>("TouchEventHandler");
    UIGUIDrawLine::Register();
    // The root canvas template carries the UI camera and the event system.
    engine::ComponentRegistry::Register<engine::Camera>(
        "Camera", [](engine::Camera& c, const nlohmann::json& j, const engine::TemplateContext&) {
            // A missing depth sets 0, whereas the three settings after it fall back to the
            // camera's current value and so leave it unchanged.
            c.SetDepth(j.value("depth", 0.0f));
            c.SetOrthographic(j.value("orthographic", c.orthographic()));
            c.SetOrthographicSize(j.value("orthographicSize", c.orthographicSize()));
            c.SetCullingMask(j.value("cullingMask", c.cullingMask()));
        });
    engine::ComponentRegistry::Register<engine::EventSystem>("EventSystem");
    engine::ComponentRegistry::Register<engine::UIPointerInput>("UIPointerInput");
    engine::ComponentRegistry::Register<PipelineCam>("PipelineCam");
    // The pan-and-zoom camera of the community and the expedition map scenes.
    engine::ComponentRegistry::Register<CameraOrthAreaContr>(
        "CameraOrthAreaContr", [](CameraOrthAreaContr& c, const nlohmann::json& j, const engine::TemplateContext&) {
            // Bound by reference, so the assignments write into the component itself and absent
            // keys keep its present values.
            CameraParameter& p = c.m_curCameraParameter;
            p.IsCanScale = j.value("IsCanScale", p.IsCanScale);
            p.CamSizeMin = j.value("CamSizeMin", p.CamSizeMin);
            p.CamSizeMax = j.value("CamSizeMax", p.CamSizeMax);
        });
    // The framework's screen-position helpers read rectangles through this.
    UISeam::SetAnchors([](const engine::Transform* t) -> std::optional<UISeam::RectAnchors> {
        auto* rect = dynamic_cast<const engine::UiRect*>(t);
        // A transform that is not a UiRect has no anchors, and neither has a null pointer, since
        // the cast yields null for both.
        if (!rect) return std::nullopt;
        return UISeam::RectAnchors{rect->anchorMin(), rect->anchorMax(), rect->anchorPosition()};
    });
}
