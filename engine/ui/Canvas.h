#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/UIChanges.h"
#include "engine/core/Ref.h"

namespace engine {

class UiRect;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// A surface the graphics below it are drawn on; it shows while its object is active.
/// A root canvas in screen space covers the screen: its rectangle is the screen size over
/// the scale factor, placed so that world units are screen pixels.
class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) {
        renderMode_ = m;
        UIChanges::NoteDrawOrder();
    }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* c) { worldCamera_ = c; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) {
        sortingOrder_ = o;
        UIChanges::NoteDrawOrder();
    }
    /// A nested canvas that overrides sorting draws and takes hits by its own sorting
    /// layer and order; otherwise it follows its parent canvas.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) {
        overrideSorting_ = on;
        UIChanges::NoteDrawOrder();
    }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) {
        sortingLayerID_ = id;
        UIChanges::NoteDrawOrder();
    }
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    // Pixel snapping has no effect headless; the flags are kept for the game to set and read.
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool on) { pixelPerfect_ = on; }
    bool overridePixelPerfect() const { return overridePixelPerfect_; }
    void SetOverridePixelPerfect(bool on) { overridePixelPerfect_ = on; }
    /// The canvas whose sorting layer and order place this one: itself when it is a root
    /// or overrides sorting, else the nearest such canvas above it.
    const Canvas* SortingCanvas() const;
    /// Draw and hit order key: the sorting layer's place, then the sorting order.
    std::pair<int, int> SortKey() const;

    /// The scaler's factor on a root canvas, 1 without a scaler; nested canvases read their root's.
    float scaleFactor() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    /// Lays the root canvases over the screen again where the screen size or the scale
    /// changed, or the UI did (the UI phase runs it every frame).
    static void RefreshRoots();
    /// Live canvases in creation order.
    static const std::vector<Canvas*>& All();

protected:
    void OnEnable() override { RefreshRoots(); }

private:
    void LayOverScreen(float scale);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    int sortingLayerID_ = 0;
    bool pixelPerfect_ = false;
    bool overridePixelPerfect_ = false;
    // What the canvas was last laid over: screen width, height and scale.
    float laidWidth_ = -1, laidHeight_ = -1, laidScale_ = -1;
};

}  // namespace engine
