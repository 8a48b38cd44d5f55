/*
 * Converts between world, screen and UI positions, and adds small helpers for geometry, scene
 * objects, textures and text. The conversions onto a UI plane share one ray cast, which reports a
 * miss that its callers turn into a zero vector. UI2WorldPos is the one conversion with state: it
 * caches the canvas scale on the first call that finds a root canvas, and an engine reset clears
 * it. The other functions work from their arguments and the engine alone.
 */
#include "framework/EngineTools.h"

#include <cmath>

#include "engine/assets/RenderTexture.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "framework/ArgumentException.h"
#include "framework/LVector3.h"
#include "framework/UISeam.h"

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Elements still to be applied, target first and outermost last. UI2WorldPos fills it and empties
// it from the back, so it is empty between calls.
std::vector<Transform*> EngineTools::_uiRecordParent;
float EngineTools::_startScreenWidth = 0;
float EngineTools::_startScreenHeight = 0;
Vector2 EngineTools::_screenResolutionScale;
// Set once a scaler has been read, even when its match mode left the scale unchanged.
bool EngineTools::_hasCalculatedScreen = false;

namespace {

/// The world point on the rectangle's plane under a screen point; a null camera looks
/// straight down the z axis, as for an overlay canvas.
bool ScreenPointToWorldPointInRectangle(const Transform* rect, Vector2 screen, const engine::Camera* cam,
                                        Vector3& out) {
    out = Vector3::zero();
    if (!rect) return false;
    // Without a camera the ray starts at z = -100 and runs towards +z, so an unrotated element at
    // z = 0 is hit at distance 100, and one further back than -100 is missed.
    const engine::Ray ray =
        cam ? cam->ScreenPointToRay({screen.x, screen.y, 0}) : engine::Ray({screen.x, screen.y, -100}, {0, 0, 1});
    const Vector3 normal = rect->forward();
    const float denom = Vector3::Dot(normal, ray.direction);
    // A ray parallel to the plane has no single hit, and dividing by a value this small would
    // throw the point far away.
    if (std::fabs(denom) < 1e-6f) return false;
    const float distance = Vector3::Dot(rect->position() - ray.origin, normal) / denom;
    if (distance < 0) return false;
    out = ray.GetPoint(distance);
    return true;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Relies on the default floating-point rounding mode, which sends ties to even: 1.25 at one
// decimal becomes 12.5, then 12, then 1.2.
double RoundTiesToEven(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(v * scale) / scale;
}

}  // namespace

bool EngineTools::InsideBound2D_XY(const engine::Bounds& aBound, Vector3 aPos) {
    const Vector3 lo = aBound.min(), hi = aBound.max();
    return aPos.x >= lo.x && aPos.x <= hi.x && aPos.y >= lo.y && aPos.y <= hi.y;
}

// From +x to +z the cross product is -y, so `up` = +y gives 90 and `up` = -y gives 270. Parallel
// directions have a zero cross product and keep their plain 0 or 180.
float EngineTools::Angle(Vector3 tDir1, Vector3 tDir2, Vector3 up) {
    const float angle = Vector3::Angle(tDir1, tDir2);
    return Vector3::Dot(up, Vector3::Cross(tDir1, tDir2)) > 0 ? 360 - angle : angle;
}

float EngineTools::Magintude2D_XY(Vector3 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
float EngineTools::Magintude2D_XZ(Vector3 a) { return std::sqrt(a.x * a.x + a.z * a.z); }
float EngineTools::Magintude2D_XY(Vector3 a, Vector3 b) { return std::sqrt(MagintudeSqr2D_XY(a, b)); }

// From (1, 5, 2) to (4, -7, 6) this is 9 + 16 = 25; the y difference plays no part.
float EngineTools::MagintudeSqr2D_XY(Vector3 a, Vector3 b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return dx * dx + dz * dz;
}

Vector2 EngineTools::RandomBoundsPos(const engine::Bounds& aBound) {
    const Vector3 lo = aBound.min(), hi = aBound.max();
    // x is drawn before y; swapping the draws would hand a seeded sequence to the other axis.
    const float x = engine::Random::Range(lo.x, hi.x);
    const float y = engine::Random::Range(lo.y, hi.y);
    return {x, y};
}

Transform* EngineTools::SceneObject_FindEx(const std::string& aPath) {
    if (engine::SceneObject* found = engine::SceneObject::Find(aPath)) return found->transform();
    const auto slash = aPath.find('/');
    if (slash == std::string::npos) return nullptr;
    // "A/B/C" looks up "A" as an object and then "B/C" below its transform. This second way also
    // finds children that are inactive, as long as the root itself is found.
    engine::SceneObject* root = engine::SceneObject::Find(aPath.substr(0, slash));
    return root ? root->transform()->Find(aPath.substr(slash + 1)) : nullptr;
}

void EngineTools::SetLayer(engine::SceneObject* aObj, int aLayer, bool aChild) {
    if (!aObj) return;
    aObj->SetLayer(aLayer);
    if (!aChild) return;
    // The recursion passes true, so the whole subtree is reached, not just the direct children.
    for (Transform* child : aObj->transform()->children()) SetLayer(child->gameObject(), aLayer, true);
}

Vector3 EngineTools::V3_Round(Vector3 aPos, int aRound) {
    const LVector3 rounded(static_cast<float>(RoundTiesToEven(aPos.x, aRound)),
                           static_cast<float>(RoundTiesToEven(aPos.y, aRound)),
                           static_cast<float>(RoundTiesToEven(aPos.z, aRound)));
    return rounded.v3();
}

// Takes away the part of `toPoint` that runs along the line and measures what is left. For (0, 3,
// 0) and the line from (-1, 0, 0) to (1, 0, 0), `toPoint` is (1, 3, 0), the part along the line
// (1, 0, 0), and the rest has length 3.
float EngineTools::GetPointToLineDistance(Vector3 point, Vector3 start, Vector3 end) {
    const Vector3 toPoint = point - start;
    const Vector3 line = end - start;
    const float lengthSqr = line.sqrMagnitude();
    // Start and end coincide, so there is no direction to project on and the division below would
    // be by zero.
    if (lengthSqr == 0) return toPoint.magnitude();
    return (toPoint - line * (Vector3::Dot(toPoint, line) / lengthSqr)).magnitude();
}

// Goes through the screen: `mainCam` projects the position to a pixel, then `uiCam` casts that
// pixel back onto the canvas plane. A null canvas counts as a miss.
Vector3 EngineTools::World2UIPos(Vector3 targetWorldPos, engine::Camera* mainCam, engine::Camera* uiCam,
                                 const Transform* uiCanvas) {
    if (!mainCam) return Vector3::zero();
    const Vector3 screen = mainCam->WorldToScreenPoint(targetWorldPos);
    Vector3 world;
    return ScreenPointToWorldPointInRectangle(uiCanvas, {screen.x, screen.y}, uiCam, world) ? world : Vector3::zero();
}

void EngineTools::CalculateScreenScale() {
    const auto scaler = UISeam::RootCanvasScaler();
    // Without a root canvas yet the next call tries again.
    if (!scaler) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const Vector2 ref = scaler->referenceResolution;
    // Mode 0 applies one ratio to both axes, modes 1 and 2 give each axis its own. A 500 x 1000
    // screen against a 1000 x 1000 reference gives (1, 1) in mode 0 with a non-zero match, (0.5,
    // 0.5) with match 0, and (0.5, 1) in modes 1 and 2.
    switch (scaler->screenMatchMode) {
        case 0:
            // Values between 0 and 1 are not blended: any non-zero match is height.
            if (scaler->matchWidthOrHeight != 0)
                _screenResolutionScale = {h / ref.y, h / ref.y};
            else
                _screenResolutionScale = {w / ref.x, w / ref.x};
            break;
        case 1:
        case 2:
            _screenResolutionScale = {w / ref.x, h / ref.y};
            break;
        // The scale stays as it was, (0, 0) after a reset, and still counts as calculated, so
        // anchor offsets then add nothing.
        default:
            break;
    }
    _hasCalculatedScreen = true;
}

Vector3 EngineTools::UI2WorldPos(Transform* uiTarget) {
    if (!uiTarget) return Vector3::zero();
    // A static initialiser runs once, so the reset hook is registered a single time however often
    // this is called.
    static const bool hooked = [] {
        engine::AddResetHook(&EngineTools::ResetState);
        return true;
    }();
    (void)hooked;
    if (!_hasCalculatedScreen) CalculateScreenScale();
    // Unlike the cached scale, the screen size is read afresh on each call.
    _startScreenWidth = static_cast<float>(engine::Screen::width());
    _startScreenHeight = static_cast<float>(engine::Screen::height());
    float w = _startScreenWidth, h = _startScreenHeight;

    _uiRecordParent.push_back(uiTarget);
    // Climbs until the parent's name contains "(Clone)". That parent is left out, because its box
    // is taken to be the whole screen. The target's own name is not tested.
    for (Transform* t = uiTarget; t->parent() && !Contains(t->parent()->gameObject()->name(), "(Clone)");
         t = t->parent())
        _uiRecordParent.push_back(t->parent());

    // The screen centre, which remains the result when no element in the chain has anchors.
    Vector2 p{w / 2, h / 2};
    const Vector2 scale = _screenResolutionScale;
    // Works from the outermost element inwards, since each box is a share of the box around it.
    while (!_uiRecordParent.empty()) {
        Transform* element = _uiRecordParent.back();
        _uiRecordParent.pop_back();
        const auto anchors = UISeam::Anchors(element);
        if (!anchors) continue;
        const Vector2 a = anchors->anchorPosition;
        // While the box has a size, the position is the anchors' midpoint in it plus the scaled
        // offset: anchors at (1, 1), offset (-50, -25) and scale 2 on a 1000 x 500 screen give
        // (900, 450). Once both sides are zero, offsets add to the position so far.
        if (w != 0 || h != 0)
            p = {(anchors->anchorMin.x + anchors->anchorMax.x) / 2 * w + a.x * scale.x,
                 (anchors->anchorMin.y + anchors->anchorMax.y) / 2 * h + a.y * scale.y};
        else
            p = {p.x + a.x * scale.x, p.y + a.y * scale.y};
        // The anchor span is the share kept for the children: 0 to 1 keeps the full width, equal
        // anchors make it zero.
        w *= anchors->anchorMax.x - anchors->anchorMin.x;
        h *= anchors->anchorMax.y - anchors->anchorMin.y;
    }
    Vector3 world;
    return ScreenPointToWorldPointInRectangle(uiTarget, p, UISeam::MainCamera(), world) ? world : Vector3::zero();
}

Vector3 EngineTools::ScreenToLocalPos(Vector2 screenPos, const Transform* parent, const engine::Camera* mainCam) {
    const Vector3 world = ScreenToLocalPos(screenPos, mainCam);
    return parent ? parent->InverseTransformPoint(world) : world;
}

Vector3 EngineTools::ScreenToLocalPos(Vector2 screenPos, const engine::Camera* mainCam) {
    return mainCam ? mainCam->ScreenToWorldPoint({screenPos.x, screenPos.y, 0}) : Vector3::zero();
}

Vector2 EngineTools::ScreenToCanvasPos(const Transform* canvas, Vector2 screen, const engine::Camera* uiCam) {
    Vector3 world;
    // Also covers a null canvas, which must not reach the transform call below.
    if (!ScreenPointToWorldPointInRectangle(canvas, screen, uiCam, world)) return Vector2{};
    const Vector3 local = canvas->InverseTransformPoint(world);
    return {local.x, local.y};
}

engine::Texture2D* EngineTools::TextureToTexture2D(engine::Asset* texture) {
    auto* renderTarget = dynamic_cast<engine::RenderTexture*>(texture);
    auto* image = dynamic_cast<engine::Texture2D*>(texture);
    // A cast of null yields null, so a missing texture and an asset of another kind end in the
    // same exception.
    if (!renderTarget && !image) throw ArgumentNullException("Value cannot be null. (Parameter 'texture')", "texture");
    const int width = renderTarget ? renderTarget->width() : image->width();
    const int height = renderTarget ? renderTarget->height() : image->height();
    engine::Texture2D* copy = engine::Texture2D::Create(width, height);
    // Remembered because the read below needs its source to be the active target; the last step
    // puts this one back for whoever was rendering.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture* temporary = nullptr;
    if (renderTarget) {
        engine::RenderTexture::SetActive(renderTarget);
    } else {
        // An image is first drawn into a temporary target, since pixels are read from the active
        // target and not from a texture.
        temporary = engine::RenderTexture::GetTemporary(width, height, 0);
        engine::RenderTexture::Blit(image, temporary);
        engine::RenderTexture::SetActive(temporary);
    }
    copy->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    copy->Apply();
    if (temporary) engine::RenderTexture::ReleaseTemporary(temporary);
    engine::RenderTexture::SetActive(previous);
    return copy;
}

void EngineTools::SendMessage(const engine::Component* aGo, const std::string& aFuncName, const std::string* arg) {
    if (aGo && aGo->gameObject()) aGo->gameObject()->SendMessage(aFuncName, arg);
}

// Runs as an engine reset hook, so a scale worked out for one canvas and resolution does not
// outlive the reset.
void EngineTools::ResetState() {
    _uiRecordParent.clear();
    _startScreenWidth = _startScreenHeight = 0;
    _screenResolutionScale = Vector2{};
    _hasCalculatedScreen = false;
}

void EngineTools::CreateLinkStyle(engine::Text* target, const std::string& contents, const std::string& style,
                                  bool alignByGeometry, bool richText) {
    if (!target) return;
    engine::SceneObject* copyObject = engine::SceneObject::Create("qvz");
    copyObject->SetLayer(target->gameObject()->layer());
    engine::UiRect* rect = engine::UiRect::Ensure(copyObject);
    rect->SetParent(target->transform(), false);
    auto* copy = copyObject->AddComponent<engine::Text>();
    // The copy takes the target's settings before the target is changed below, so it keeps the
    // former rich text flag.
    copy->SetText(target->text());
    copy->SetFont(target->font());
    copy->SetFontSize(target->fontSize());
    copy->SetLineSpacing(target->lineSpacing());
    copy->SetSupportRichText(target->supportRichText());
    copy->SetWrap(target->wrap());
    copy->SetResizeTextForBestFit(target->resizeTextForBestFit());
    copy->SetResizeTextMinSize(target->resizeTextMinSize());
    copy->SetResizeTextMaxSize(target->resizeTextMaxSize());
    copy->SetColor(target->color());
    copy->SetMaterial(target->material());
    copy->SetRaycastTarget(target->raycastTarget());
    copy->SetAlignByGeometry(alignByGeometry);

    target->SetText(contents);
    target->SetSupportRichText(richText);

    // Anchors come before offsets, because the offsets are measured from them; zero offsets then
    // make the copy fill the target.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchorPosition({0, 0});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});

    // Holds a single `style` for the moment, to measure its width in the target's font and size.
    copy->SetText(style);
    const float styleWidth = copy->preferredWidth();
    // Ties go to the even count, as the platform rounds.
    const long n = styleWidth > 0 ? std::lrint(target->preferredWidth() / styleWidth) : 0;
    // Starts with one `style` and appends n more, so contents twice as wide give three. A `style`
    // without width gives n = 0 and stays single.
    std::string text = style;
    for (long i = 0; i < n; ++i) text += style;
    copy->SetText(text);
    rect->SetLocalScale(engine::Vector3::one());
}
