#pragma once
#include <functional>

#include "battle/ISceneManager.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/Singleton.h"

namespace engine {
class SpriteRenderer;
class TweenAnimation;
}  // namespace engine

/// Turns one finger slide on the battlefield into a start and an end point in world
/// coordinates when a skill asks for one, optionally with a marker under the finger.
/// Every mode installs it with its battle. Main thread only.
class TouchScreenManager : public NuvoFramework::Singleton::Singleton<TouchScreenManager>, public ISceneManager {
public:
    /// Both take (start, end) in world coordinates.
    using SlideCallback = std::function<void(engine::Vector3, engine::Vector3)>;
    static constexpr const char* MarkerPath = "SceneMain/Skill/SlidingScreenPos";

    /// The slide marker: spawned once, kept for the whole game, hidden when no slide shows it.
    engine::Ref<engine::SpriteRenderer> m_TouchSprite;
    /// Show the marker during the armed slide.
    bool m_IsShowArrow = false;
    /// Called when the slide begins and at every move; may be empty.
    SlideCallback m_MoveCallBack;
    /// The marker's animation, played when a slide begins.
    engine::Ref<engine::TweenAnimation> m_SpriteAni;
    /// A slide is armed.
    bool isCanTouch = false;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_EndPos;
    /// Called once when the slide ends; may be empty.
    SlideCallback m_ScreenEndCall;
    /// The finger went down while the slide was armed.
    bool m_IsStartMove = false;

    /// Listens to the input manager's touches, makes the marker when there is none and
    /// disarms.
    void Install() override;
    /// Stops listening; an armed slide and its callbacks stay as they are.
    void Uninstall() override;
    void OnUpdate() override {}

    /// Arms one slide (replacing one already armed) and broadcasts `WaitSlidingScreen`.
    /// Answers the slide's ticket for `CancelSliding`.
    int SlidingScreen(SlideCallback aEndCallBack, bool aIsShowArrow, SlideCallback aMoveCallBack);
    /// Disarms the slide of `ticket` when it is still the armed one, hiding its marker;
    /// neither callback is called. For a caller that ends before the finger is lifted.
    void CancelSliding(int ticket);

    // The input manager's touch events, in screen pixels; ignored while unarmed.
    void OnTouchBegan(engine::Vector2 screenPos);
    void OnTouchMove(engine::Vector2 screenPos);
    void OnTouchEnd(engine::Vector2 screenPos);

private:
    void Disarm();
    void ShowMarker(bool shown);
    void MoveMarker(engine::Vector3 world);
    /// The ticket of the last slide armed.
    int ticket_ = 0;
};

HD_SINGLETON_EXTERN(TouchScreenManager);
