#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Text;
}

/// Geometry and screen, UI and world conversions shared by the screens, the battle and
/// the tutorial. Main thread only. Rectangle and canvas arguments are the transforms of
/// UI elements; their anchors and the root canvas's scaler come through `UISeam`.
class EngineTools {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    EngineTools() = delete;

    /// x and y within the box's x and y range, borders included.
    static bool InsideBound2D_XY(const engine::Bounds& aBound, Vector3 aPos);
    /// The unsigned angle, or 360 minus it when `up` lies along `tDir1` x `tDir2`.
    static float Angle(Vector3 tDir1, Vector3 tDir2, Vector3 up);
    static float Magintude2D_XY(Vector3 a);
    static float Magintude2D_XZ(Vector3 a);
    /// The distance in the x-z plane, whatever the name says.
    static float Magintude2D_XY(Vector3 a, Vector3 b);
    static float MagintudeSqr2D_XY(Vector3 a, Vector3 b);
    /// A point of the box's x-y rectangle, from the engine's random source.
    static Vector2 RandomBoundsPos(const engine::Bounds& aBound);

    /// The engine's path search, then a root by the part before the first "/" and the
    /// rest below it; null when nothing resolves.
    static engine::Transform* SceneObject_FindEx(const std::string& aPath);
    static void SetLayer(engine::SceneObject* aObj, int aLayer, bool aChild);
    /// Each coordinate rounded to `aRound` decimals, ties to even.
    static Vector3 V3_Round(Vector3 aPos, int aRound);
    /// Distance to the infinite line through `start` and `end` (to `start` when they meet).
    static float GetPointToLineDistance(Vector3 point, Vector3 start, Vector3 end);

    /// The point of `uiCanvas`'s plane under the world position's screen point; zero
    /// when the plane is not hit.
    static Vector3 World2UIPos(Vector3 targetWorldPos, engine::Camera* mainCam, engine::Camera* uiCam,
                               const engine::Transform* uiCanvas);
    /// The world point of a UI element from the screen size, the root canvas's scaling
    /// (worked out on the first call only) and the anchors up to its screen instance.
    static Vector3 UI2WorldPos(engine::Transform* uiTarget);
    static Vector3 ScreenToLocalPos(Vector2 screenPos, const engine::Transform* parent, const engine::Camera* mainCam);
    static Vector3 ScreenToLocalPos(Vector2 screenPos, const engine::Camera* mainCam);
    /// The point in the canvas's own rectangle; zero when its plane is not hit.
    static Vector2 ScreenToCanvasPos(const engine::Transform* canvas, Vector2 screen, const engine::Camera* uiCam);

    /// Lays a repeated `style` over `target`: a stretched copy "qvz" of it, holding `style`
    /// as often as fits the width of `contents`, which `target` then shows.
    static void CreateLinkStyle(engine::Text* target, const std::string& contents, const std::string& style,
                                bool alignByGeometry, bool richText);

    /// A readable copy of a 2D texture or render target. Throws `ArgumentNullException`
    /// ("texture") for null and for an asset that is no texture.
    static engine::Texture2D* TextureToTexture2D(engine::Asset* texture);

    template <class T>
    static T* AddOrGetComponent(engine::SceneObject* go) {
        if (T* c = go->GetComponent<T>()) return c;
        return go->AddComponent<T>();
    }

    /// In place, not stable; `func(a, b)` below 0 puts a first.
    template <class T>
    static void QuickSort(std::vector<T>& data, const std::function<int(const T&, const T&)>& func) {
        if (!data.empty()) QuickSortImpr(data, 0, static_cast<int>(data.size()) - 1, func);
    }
    template <class T>
    static void Swap(std::vector<T>& data, int i, int j) {
        std::swap(data[static_cast<std::size_t>(i)], data[static_cast<std::size_t>(j)]);
    }

    /// Runs the named method on the component's object, with `arg` when given; a missing
    /// receiver is no error.
    static void SendMessage(const engine::Component* aGo, const std::string& aFuncName, const std::string* arg);

    /// The UI-to-world state, for tests and dumps.
    static bool HasCalculatedScreen() { return _hasCalculatedScreen; }
    static Vector2 ScreenResolutionScale() { return _screenResolutionScale; }

private:
    template <class T>
    static void QuickSortImpr(std::vector<T>& data, int low, int high, const std::function<int(const T&, const T&)>& func);
    static void CalculateScreenScale();
    static void ResetState();

    static std::vector<engine::Transform*> _uiRecordParent;
    static float _startScreenWidth;
    static float _startScreenHeight;
    static Vector2 _screenResolutionScale;
    static bool _hasCalculatedScreen;
};

template <class T>
void EngineTools::QuickSortImpr(std::vector<T>& data, int low, int high,
                                const std::function<int(const T&, const T&)>& func) {
    // The right part recurses, the left part loops, so deep lists stay off the stack.
    while (low < high) {
        int pivotIndex = (low + high) / 2;
        const T pivot = data[static_cast<std::size_t>(pivotIndex)];
        int i = low, j = high;
        // The bounds only matter for a comparison that is not consistent.
        while (true) {
            while (i < high && func(data[static_cast<std::size_t>(i)], pivot) < 0) ++i;
            while (j > low && func(data[static_cast<std::size_t>(j)], pivot) > 0) --j;
            if (i >= j) break;
            Swap(data, i, j);
            if (pivotIndex == i)
                pivotIndex = j;
            else if (pivotIndex == j)
                pivotIndex = i;
            ++i;
            --j;
        }
        // i = j holds a value equal to the pivot; otherwise the pivot joins the side it is on.
        int mid = i;
        if (i != j) {
            mid = pivotIndex < i ? j : i;
            Swap(data, mid, pivotIndex);
        }
        QuickSortImpr(data, mid + 1, high, func);
        high = mid - 1;
    }
}
