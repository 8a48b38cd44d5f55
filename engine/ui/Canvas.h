#pragma once
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/UIChanges.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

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
        UIChanges::Note();
    }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* c) { worldCamera_ = c; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) {
        sortingOrder_ = o;
        UIChanges::Note();
    }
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
    void LayOverScreen();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    // What the canvas was last laid over: screen width, height and scale.
    float laidWidth_ = -1, laidHeight_ = -1, laidScale_ = -1;
};

}  // namespace engine
