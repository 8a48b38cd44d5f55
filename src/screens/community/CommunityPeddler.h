#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameDriverTick.h"

/// The peddler of the community scene: he walks in while the main levels' goods offer
/// runs, sells at the end point with a countdown on his button and an idle gesture now
/// and then, and walks out when it ends. Part of `SceneCommunityArea`; main thread only.
class CommunityPeddler {
public:
    static constexpr const char* BuyAdsPath = "Prefabs/UI/Shop/Canvas_BuyAds";
    static constexpr int shellGoodsFuncID = 114;
    static constexpr float delSellGoodsTime = 1;

    engine::Ref<engine::Transform> recTrans_HuoLang;
    engine::Ref<engine::SkeletonPlayer> huolangAni;
    engine::Ref<engine::Button> button_HuoLang;
    engine::Ref<engine::Text> text_SellGoodsDownTime;
    engine::Ref<engine::Transform> recTrans_HuoLangStartPos;
    engine::Ref<engine::Transform> recTrans_HuoLangEndPos;
    /// Seconds left of the offer.
    float sellGoodsTime = 0;
    /// The one-second tick of the countdown.
    float curDelSellGoodsTime = delSellGoodsTime;
    /// Seconds to the next idle gesture.
    float curSellGoodsIdleTime = 0;
    std::shared_ptr<engine::Tween> sellGoodsMoveEndTween;

    CommunityPeddler() = default;
    CommunityPeddler(const CommunityPeddler&) = delete;
    CommunityPeddler& operator=(const CommunityPeddler&) = delete;
    ~CommunityPeddler();

    /// Finds the peddler's nodes under area 0's "Contant" and wires his button.
    void Bind(engine::Transform* contant);
    /// Walks in, sells or leaves by the offer's saved times.
    void Refresh();
    /// The offer ended (message 153) or ran out.
    void Leave();
    /// The scene hides: the countdown stops.
    void StopTick() { tick_.Stop(); }
    bool Ticking() const { return tick_.Running(); }
    /// "mm:ss" of `seconds` rounded half to even; minutes take more digits past 99.
    static std::string FormatDownTime(float seconds);

private:
    void WalkIn();
    void StartSelling();
    void Tick();
    void EndDisplay();
    void StopMove();
    void ShowDownTime();
    void NextIdleTime();
    void PlayLoop(const std::string& name, float speed);
    /// Seconds from now to a saved time of the offer.
    static float SecondsTo(std::int64_t stamp);
    void MoveTo(engine::Transform* to, float mirror, bool linear, std::function<void()> arrived);
    void OnClickHuoLang();

    GameDriverTick tick_;
};
