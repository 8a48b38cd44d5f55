/*
 * Maps the JSON settings of a template onto component objects, with one registered callback per
 * class that takes settings. Each callback receives the component, its JSON and a context that
 * loads assets and finds nodes by path. A missing key falls back either to a constant written here
 * or to the value the component already has, and which of the two applies differs from key to key.
 * Wrong element counts and node paths that lead nowhere throw, while an asset of the wrong type
 * turns into null.
 */
#include "engine/assets/BuiltinComponents.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TemplateSettings.h"
#include "engine/assets/AtlasRequests.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIHitTester.h"
#include "engine/ui/ColliderHitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

using nlohmann::json;

// The fallback serves only a missing key. A key that is present must hold exactly two numbers, and
// a value that is not an array of numbers throws from the JSON library.
Vector2 ReadV2(const json& j, const char* key, Vector2 fallback) {
    if (!j.contains(key)) return fallback;
    const auto v = j.at(key).get<std::vector<float>>();
    if (v.size() != 2) throw std::runtime_error(std::string("\"") + key + "\" is not 2 numbers");
    return {v[0], v[1]};
}

// With two numbers z becomes 0, not the fallback's z: [3, 4] over a fallback of (1, 1, 1) gives
// (3, 4, 0).
Vector3 ReadV3(const json& j, const char* key, Vector3 fallback) {
    if (!j.contains(key)) return fallback;
    const auto v = j.at(key).get<std::vector<float>>();
    if (v.size() < 2 || v.size() > 3) throw std::runtime_error(std::string("\"") + key + "\" is not 2 or 3 numbers");
    return {v[0], v[1], v.size() == 3 ? v[2] : 0};
}

// With three numbers alpha becomes 1, not the fallback's alpha: [1, 0, 0] over a half-transparent
// fallback gives opaque red.
Color ReadColor(const json& j, const char* key, Color fallback) {
    if (!j.contains(key)) return fallback;
    const auto v = j.at(key).get<std::vector<float>>();
    if (v.size() < 3 || v.size() > 4) throw std::runtime_error(std::string("\"") + key + "\" is not 3 or 4 numbers");
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1};
}

/// "Atlas/Common:icon" is a sprite of an atlas (asked for late when the atlas does not
/// load); any other text is a loose sprite's path.
Sprite* ReadSprite(const std::string& ref, const TemplateContext& ctx) {
    const auto colon = ref.find(':');
    // No colon means the whole text is a path. The cast gives null when nothing loads or when the
    // asset is not a Sprite.
    if (colon == std::string::npos) return dynamic_cast<Sprite*>(ctx.LoadAsset(ref));
    const std::string atlasPath = ref.substr(0, colon);
    auto* atlas = dynamic_cast<SpriteAtlas*>(ctx.LoadAsset(atlasPath));
    // The tag is the last path segment: "Atlas/Common" asks for "Common". Without a slash
    // find_last_of gives npos, and adding 1 wraps to 0, so the whole path is the tag.
    if (!atlas) atlas = AtlasRequests::Request(atlasPath.substr(atlasPath.find_last_of('/') + 1));
    // For "Atlas/Common:icon" this looks up "icon". A null atlas, even after the late request,
    // gives a null sprite rather than an error.
    return atlas ? atlas->GetSprite(ref.substr(colon + 1)) : nullptr;
}

// The part shared by Image, RawImage and Text. Color and raycast target fall back to the
// component's current values, so a template that leaves them out keeps what the class set up.
void ApplyGraphic(Graphic& g, const json& j, const TemplateContext& ctx) {
    g.SetColor(ReadColor(j, "color", g.color()));
    g.SetRaycastTarget(j.value("raycastTarget", g.raycastTarget()));
    if (j.contains("raycastPadding")) {
        const auto v = j.at("raycastPadding").get<std::vector<float>>();
        if (v.size() != 4) throw std::runtime_error("\"raycastPadding\" is not 4 numbers (left, bottom, right, top)");
        g.SetRaycastPadding({v[0], v[1], v[2], v[3]});
    }
    // The material is touched only when the key is present; a path that yields no Material sets
    // null.
    if (j.contains("material")) g.SetMaterial(dynamic_cast<Material*>(ctx.LoadAsset(j.at("material").get<std::string>())));
}

void RegisterUi() {
    // Most settings here have constant defaults and are written even when the key is missing,
    // replacing whatever the component started with. Only the sorting layer name is left alone
    // without its key.
    ComponentRegistry::Register<Canvas>("Canvas", [](Canvas& c, const json& j, const TemplateContext&) {
        c.SetRenderMode(static_cast<RenderMode>(SettingInt(j, "renderMode", 0)));
        c.SetSortingOrder(SettingInt(j, "sortingOrder", 0));
        c.SetPlaneDistance(j.value("planeDistance", 100.0f));
        c.SetOverrideSorting(j.value("overrideSorting", false));
        if (j.contains("sortingLayerName")) c.SetSortingLayerName(j.at("sortingLayerName").get<std::string>());
        c.SetPixelPerfect(j.value("pixelPerfect", false));
    });
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, const json& j, const TemplateContext&) {
        // A missing mode means 1 here, not 0 as for the other enum settings of this function.
        s.uiScaleMode = static_cast<ScaleMode>(SettingInt(j, "uiScaleMode", 1));
        // The one scaler setting that falls back to the component's own value; the others use
        // constants.
        s.referenceResolution = ReadV2(j, "referenceResolution", s.referenceResolution);
        s.screenMatchMode = static_cast<ScreenMatchMode>(SettingInt(j, "screenMatchMode", 0));
        s.matchWidthOrHeight = j.value("matchWidthOrHeight", 0.0f);
        s.scaleFactor = j.value("scaleFactor", 1.0f);
    });
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const json& j, const TemplateContext&) {
        // Out-of-range input is pulled in rather than rejected: 1.5 becomes 1 and -0.2 becomes 0.
        g.alpha = std::clamp(j.value("alpha", 1.0f), 0.0f, 1.0f);
    });
    // Registered without a callback, so no JSON settings are applied to it.
    ComponentRegistry::Register<UIHitTester>("UIHitTester");
    ComponentRegistry::Register<ColliderHitTester>(
        "ColliderHitTester", [](ColliderHitTester& t, const json& j, const TemplateContext&) {
            // -1 has every bit set, so a template without a mask lets all layers through.
            t.eventMask = j.value("eventMask", -1);
        });
    ComponentRegistry::Register<Image>("Image", [](Image& i, const json& j, const TemplateContext& ctx) {
        ApplyGraphic(i, j, ctx);
        // Without the key the image keeps its sprite; with a reference that resolves to nothing
        // SetSprite receives null.
        if (j.contains("sprite")) i.SetSprite(ReadSprite(j.at("sprite").get<std::string>(), ctx));
        i.SetType(static_cast<ImageType>(SettingInt(j, "imageType", 0)));
        i.SetFillAmount(j.value("fillAmount", 1.0f));
    });
    // "uvRect" is x, y, width and height in texture coordinates.
    ComponentRegistry::Register<RawImage>("RawImage", [](RawImage& i, const json& j, const TemplateContext& ctx) {
        ApplyGraphic(i, j, ctx);
        // An asset that is not a Texture is passed on as null, in the same way as a sprite that
        // does not resolve.
        if (j.contains("texture")) i.SetTexture(dynamic_cast<Texture*>(ctx.LoadAsset(j.at("texture").get<std::string>())));
        if (j.contains("uvRect")) {
            const auto v = j.at("uvRect").get<std::vector<float>>();
            if (v.size() != 4) throw std::runtime_error("\"uvRect\" is not 4 numbers (x, y, width, height)");
            i.SetUvRect({v[0], v[1], v[2], v[3]});
        }
    });
    ComponentRegistry::Register<Text>("Text", [](Text& t, const json& j, const TemplateContext& ctx) {
        ApplyGraphic(t, j, ctx);
        // A missing text is written as an empty string, so it clears the component's own.
        t.SetText(j.value("text", std::string()));
        if (j.contains("font")) t.SetFont(dynamic_cast<Font*>(ctx.LoadAsset(j.at("font").get<std::string>())));
        t.SetFontSize(SettingInt(j, "fontSize", 14));
        t.SetSupportRichText(j.value("richText", true));
        t.SetWrap(j.value("wrap", true));
        t.SetLineSpacing(j.value("lineSpacing", 1.0f));
        t.SetResizeTextForBestFit(j.value("bestFit", false));
        // Both size limits are stored whether or not best fit is on, so code that turns it on
        // later finds the template's limits.
        t.SetResizeTextMinSize(SettingInt(j, "minSize", 10));
        t.SetResizeTextMaxSize(SettingInt(j, "maxSize", 40));
    });
    ComponentRegistry::Register<Outline>("Outline", [](Outline& o, const json& j, const TemplateContext&) {
        o.SetEffectColor(ReadColor(j, "effectColor", o.effectColor()));
    });
    // "targetGraphic" is the path of the graphic's node from the template's root; without
    // it the button shows its state on the graphic of its own node, if any.
    ComponentRegistry::Register<Button>("Button", [](Button& b, const json& j, const TemplateContext& ctx) {
        b.SetInteractable(j.value("interactable", true));
        SceneObject* node = j.contains("targetGraphic") ? ctx.FindNode(j.at("targetGraphic").get<std::string>())
                                                        : b.gameObject();
        // The lookup may give null for the button's own node, and that null is passed on as the
        // target. Only an explicit "targetGraphic" has to resolve, which the check below enforces.
        auto* graphic = node ? node->GetComponent<Graphic>() : nullptr;
        if (j.contains("targetGraphic") && !graphic)
            throw std::runtime_error("\"targetGraphic\" names no node with a graphic");
        b.SetTargetGraphic(graphic);
    });
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, const json& j, const TemplateContext&) {
        g.allowSwitchOff = j.value("allowSwitchOff", false);
    });
    // "group" is the path of the group's node from the template's root ("" for the root).
    ComponentRegistry::Register<Toggle>("Toggle", [](Toggle& t, const json& j, const TemplateContext& ctx) {
        // The state is in place before the toggle joins its group at the end, so SetGroup sees the
        // template's isOn and not the component's initial one.
        t.SetIsOnWithoutNotify(j.value("isOn", false));
        t.SetInteractable(j.value("interactable", true));
        // A toggle without a group is valid and ends here. Once the key exists, a missing node or
        // a node without a ToggleGroup is an error.
        if (!j.contains("group")) return;
        SceneObject* node = ctx.FindNode(j.at("group").get<std::string>());
        auto* group = node ? node->GetComponent<ToggleGroup>() : nullptr;
        if (!group) throw std::runtime_error("\"group\" names no node with a ToggleGroup");
        t.SetGroup(group);
    });
    // The range first, so the value is clamped to the template's own range.
    ComponentRegistry::Register<Slider>("Slider", [](Slider& s, const json& j, const TemplateContext&) {
        s.SetMinValue(j.value("minValue", 0.0f));
        s.SetMaxValue(j.value("maxValue", 1.0f));
        // A template with minValue 2 and no value asks for 0 here, which the clamp raises to 2.
        s.SetValue(j.value("value", 0.0f));
    });
    // The label first, so the template's text shows in it.
    ComponentRegistry::Register<InputField>("InputField", [](InputField& f, const json& j, const TemplateContext& ctx) {
        // The label is optional, but a path that is given must lead to a node with a Text;
        // otherwise building fails instead of leaving a field that shows nothing.
        if (j.contains("textComponent")) {
            SceneObject* node = ctx.FindNode(j.at("textComponent").get<std::string>());
            Text* label = node ? node->GetComponent<Text>() : nullptr;
            if (!label) throw std::runtime_error("\"textComponent\" names no node with a text");
            f.SetTextComponent(label);
        }
        f.SetTextWithoutNotify(j.value("text", std::string()));
    });
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer",
                                                [](SpriteRenderer& r, const json& j, const TemplateContext& ctx) {
                                                    if (j.contains("sprite"))
                                                        r.SetSprite(ReadSprite(j.at("sprite").get<std::string>(), ctx));
                                                    // The color is read directly instead of through
                                                    // ApplyGraphic, so the raycast and material keys of
                                                    // the UI graphics have no effect on this class.
                                                    // material() is reached only when "materialFloats"
                                                    // is present.
                                                    r.SetColor(ReadColor(j, "color", r.color()));
                                                    // Named material values, on a material of this copy alone.
                                                    if (j.contains("materialFloats"))
                                                        for (const auto& [name, v] : j.at("materialFloats").items())
                                                            r.material()->SetFloat(name, v.get<float>());
                                                });
}

// A missing key gives a default RectOffset and not the group's current padding, because the
// component is not passed in. The values must be integers in the order left, right, top, bottom.
RectOffset ReadPadding(const json& j) {
    RectOffset p;
    if (!j.contains("padding")) return p;
    const auto v = j.at("padding").get<std::vector<int>>();
    if (v.size() != 4) throw std::runtime_error("\"padding\" is not 4 numbers (left, right, top, bottom)");
    return {v[0], v[1], v[2], v[3]};
}

// Shared by the grid and the linear groups, so padding and alignment follow the same rules in
// both.
void ApplyGroup(LayoutGroup& g, const json& j) {
    g.padding = ReadPadding(j);
    // Clamped before the cast, so the enum receives one of the nine values 0 to 8; an alignment of
    // 12 becomes 8.
    g.childAlignment = static_cast<TextAlignment>(std::clamp(SettingInt(j, "childAlignment", 0), 0, 8));
}

void RegisterLayout() {
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, const json& j,
                                                                       const TemplateContext&) {
        ApplyGroup(g, j);
        // Cell size and spacing keep the component's own values when missing, unlike the linear
        // groups below, whose spacing falls back to 0.
        g.cellSize = ReadV2(j, "cellSize", g.cellSize);
        g.spacing = ReadV2(j, "spacing", g.spacing);
        g.constraint = static_cast<GridLayoutGroup::Constraint>(std::clamp(SettingInt(j, "constraint", 0), 0, 2));
        // At least one row or column: 0 and -3 both become 1, while a missing key gives 2.
        g.constraintCount = std::max(1, SettingInt(j, "constraintCount", 2));
        g.startAxis = static_cast<GridLayoutGroup::Axis>(std::clamp(SettingInt(j, "startAxis", 0), 0, 1));
    });
    // Takes the common base class, so the same callback serves the horizontal and the vertical
    // group.
    auto line = [](LinearLayoutGroup& g, const json& j, const TemplateContext&) {
        ApplyGroup(g, j);
        g.spacing = j.value("spacing", 0.0f);
    };
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", line);
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup", line);
    ComponentRegistry::Register<SizeFitter>("SizeFitter", [](SizeFitter& f, const json& j,
                                                                           const TemplateContext&) {
        using Fit = SizeFitter::FitMode;
        // Each axis is read on its own and clamped to 0 to 2 before the cast; a missing key means
        // mode 0.
        f.horizontalFit = static_cast<Fit>(std::clamp(SettingInt(j, "horizontalFit", 0), 0, 2));
        f.verticalFit = static_cast<Fit>(std::clamp(SettingInt(j, "verticalFit", 0), 0, 2));
    });
    ComponentRegistry::Register<Scrollbar>("Scrollbar", [](Scrollbar& s, const json& j, const TemplateContext&) {
        // Four directions, 0 to 3; a larger number ends up as 3.
        s.direction = static_cast<Scrollbar::Direction>(std::clamp(SettingInt(j, "direction", 0), 0, 3));
        s.SetValueWithoutNotify(j.value("value", 0.0f));
        s.SetSize(j.value("size", 0.2f));
    });
    // "content", "viewport" and "verticalScrollbar" are node paths from the template's root.
    ComponentRegistry::Register<ScrollView>("ScrollView", [](ScrollView& v, const json& j, const TemplateContext& ctx) {
        // Separates an absent key from a broken one: an absent key returns null and the caller
        // leaves the field untouched, while a path that finds no node throws with the key's name.
        // It captures by reference, which is fine because it is used only inside this callback.
        const auto node = [&](const char* key) -> SceneObject* {
            if (!j.contains(key)) return nullptr;
            SceneObject* found = ctx.FindNode(j.at(key).get<std::string>());
            if (!found) throw std::runtime_error(std::string("\"") + key + "\" names no node");
            return found;
        };
        if (SceneObject* c = node("content")) v.content = UiRect::Ensure(c);
        if (SceneObject* p = node("viewport")) v.viewport = UiRect::Ensure(p);
        if (SceneObject* b = node("verticalScrollbar")) {
            // The node was found, but it must also carry a Scrollbar; a null bar never reaches the
            // view.
            auto* bar = b->GetComponent<Scrollbar>();
            if (!bar) throw std::runtime_error("\"verticalScrollbar\" names no node with a Scrollbar");
            v.SetVerticalScrollbar(bar);
        }
        v.draggable = j.value("draggable", true);
    });
}

void RegisterAnim() {
    ComponentRegistry::Register<TweenAnimation>("TweenAnimation", [](TweenAnimation& a, const json& j,
                                                                     const TemplateContext&) {
        // The kind falls back to the component's own value, whereas the ease below falls back to
        // OutQuad whatever the component holds.
        a.animationType = static_cast<TweenKind>(SettingInt(j, "animationType", static_cast<int>(a.animationType)));
        a.id = j.value("id", std::string());
        a.delay = j.value("delay", 0.0f);
        a.duration = j.value("duration", 1.0f);
        a.easeType = static_cast<Ease>(SettingInt(j, "ease", static_cast<int>(Ease::OutQuad)));
        a.autoPlay = j.value("autoPlay", true);
        a.autoKill = j.value("autoKill", true);
        a.isFrom = j.value("isFrom", false);
        // The JSON key has a different name from the field: "ignoreTimeScale" sets
        // isIndependentUpdate.
        a.isIndependentUpdate = j.value("ignoreTimeScale", false);
        // All four end values are read whatever the animation type is, so the template need not
        // match them to the kind. The vector and the color keep the component's value when
        // missing; the number becomes 0 and the string empty.
        a.endValueV3 = ReadV3(j, "endValueV3", a.endValueV3);
        a.endValueFloat = j.value("endValueFloat", 0.0f);
        a.endValueColor = ReadColor(j, "endValueColor", a.endValueColor);
        a.endValueString = j.value("endValueString", std::string());
    });
    // The controller is inline: {"defaultState": "Idle", "states": {"Idle": 0, "Open": 1.2}}.
    ComponentRegistry::Register<Animator>("Animator", [](Animator& a, const json& j, const TemplateContext&) {
        // Named: a range over items() of a temporary would outlive the temporary.
        const json states = j.value("states", json::object());
        // The JSON library keeps object keys sorted, so states are added in name order and not in
        // the order written. They are appended to any that the component already has.
        for (const auto& [name, length] : states.items()) a.states.push_back({name, length.get<float>()});
        // With {"Open": 1.2, "Idle": 0} and no default named, "Idle" is chosen because it sorts
        // first. With no states the name is empty.
        a.defaultState = j.value("defaultState", a.states.empty() ? std::string() : a.states.front().name);
    });
    // The skeleton is inline: {"skeleton": {"bones": [...], "animations": [...]}, "animation": "idle"}.
    const auto applySkeleton = [](SkeletonPlayer& s, const json& j, const TemplateContext& ctx) {
        if (j.contains("skeleton")) s.skeletonData = SkeletonData::FromJson(j["skeleton"], ctx.templateName());
        // The playback settings fall back to the component's current values, so leaving a key out
        // changes nothing.
        s.startingAnimation = j.value("animation", s.startingAnimation);
        s.startingLoop = j.value("loop", s.startingLoop);
        s.timeScale = j.value("timeScale", s.timeScale);
        s.useUnscaledTime = j.value("ignoreTimeScale", s.useUnscaledTime);
        // Set before the named values below, so they are written to the template's material and
        // not to the one it replaces.
        if (j.contains("material")) s.SetMaterial(dynamic_cast<Material*>(ctx.LoadAsset(j.at("material").get<std::string>())));
        // Named material values, on this copy's own material.
        if (j.contains("materialFloats"))
            for (const auto& [name, v] : j.at("materialFloats").items()) s.material()->SetFloat(name, v.get<float>());
    };
    ComponentRegistry::Register<SkeletonPlayer>("SkeletonPlayer", applySkeleton);
    // The shared callback is captured by value because this one is stored and runs after
    // RegisterAnim has returned; a reference would dangle.
    ComponentRegistry::Register<UiSkeletonPlayer>("UiSkeletonPlayer", [applySkeleton](UiSkeletonPlayer& s, const json& j,
                                                                                  const TemplateContext& ctx) {
        applySkeleton(s, j, ctx);
    });
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, const json& j,
                                                                     const TemplateContext&) {
        // Each setting keeps the component's own default when its key is missing.
        p.duration = j.value("duration", p.duration);
        p.startLifetime = j.value("startLifetime", p.startLifetime);
        p.loop = j.value("loop", p.loop);
        p.playOnAwake = j.value("playOnAwake", p.playOnAwake);
        p.useUnscaledTime = j.value("useUnscaledTime", p.useUnscaledTime);
        // Only a string selects a stop action; a missing key or a value of another type is passed
        // over without an error.
        if (auto it = j.find("stopAction"); it != j.end() && it->is_string())
            p.stopAction = ParticleSystem::StopActionNamed(it->get<std::string>());
    });
    // Takes no JSON settings, as it is registered without a callback.
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<UIParticle>("UIParticle", [](UIParticle& u, const json& j, const TemplateContext&) {
        u.scale = j.value("scale", u.scale);
    });
}

void RegisterPhysics() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider", [](BoxCollider& b, const json& j,
                                                                   const TemplateContext&) {
        // Size, offset and enabled state all fall back to the collider's current values, so an
        // empty settings object leaves it as constructed.
        b.SetSize(ReadV2(j, "size", b.size()));
        b.SetOffset(ReadV2(j, "offset", b.offset()));
        b.SetEnabled(j.value("enabled", b.enabled()));
    });
}

}  // namespace

// The four groups register distinct class names and pass nothing to each other.
void BuiltinComponents::Register() {
    RegisterUi();
    RegisterLayout();
    RegisterAnim();
    RegisterPhysics();
}

}  // namespace engine
