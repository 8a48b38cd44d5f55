/*
 * Drives the peddler through one cycle: walk in, sell with a countdown, walk out, hide. Refresh
 * reads the offer's end time and picks WalkIn or Leave; WalkIn hands over to StartSelling, which
 * starts the tick, and Tick calls Leave when the time is used up. Both walks go through MoveTo and
 * share one tween, so StopMove comes before a new walk. Where he stands is part of the state: at
 * the end point WalkIn goes straight to selling, and at the start point Leave just hides him. Bind
 * has to run first, since the other methods work on the nodes it finds.
 */
#include "screens/community/CommunityPeddler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/CommonData.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "framework/TimeTools.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UIManager.h"
#include "ui/widgets/ExComParts.h"

namespace {

float Distance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// Can be null; callers then count zero seconds left, which reads as an offer that is over.
const MainLevelLocalData* Offer() { return MainLevelManager::Instance().LocalData(); }

}  // namespace

// The callback of a walk captures this object, so the tween must be killed before the object goes.
CommunityPeddler::~CommunityPeddler() { StopMove(); }

void CommunityPeddler::Bind(engine::Transform* contant) {
    // A null root makes each lookup null, so the references stay empty and later methods skip
    // those parts.
    auto find = [contant](const char* path) { return contant ? EngineHelper::FindTheChildNode(contant, path) : nullptr; };
    recTrans_HuoLang = find("_HuoLang");
    if (engine::Transform* ui = find("_HuoLang/_HuoLang_ui"); ui && ui->childCount() > 0)
        huolangAni = ui->GetChild(0)->gameObject()->GetComponent<engine::SkeletonPlayer>();
    if (engine::Transform* b = find("_HuoLang/Button_HuoLang")) {
        button_HuoLang = b->gameObject()->GetComponent<engine::Button>();
        if (button_HuoLang) button_HuoLang->onClick().AddListener(this, &CommunityPeddler::OnClickHuoLang);
    }
    if (engine::Transform* t = find("_HuoLang/Button_HuoLang/Image_DownTime/Text_SellGoodsDownTime"))
        text_SellGoodsDownTime = t->gameObject()->GetComponent<engine::Text>();
    recTrans_HuoLangStartPos = find("_HuoLangStartPos");
    recTrans_HuoLangEndPos = find("_HuoLangEndPos");
}

void CommunityPeddler::OnClickHuoLang() { UIManager::Instance().ShowOrLog(BuyAdsPath, "SceneCommunityArea"); }

float CommunityPeddler::SecondsTo(std::int64_t stamp) {
    // Subtracts before the cast: a float holds whole numbers exactly only up to 16,777,216, too
    // few for present-day epoch seconds, while the difference is small. A time already past gives
    // a negative result.
    return static_cast<float>(stamp - TimeTools::GetTimeStamp());
}

void CommunityPeddler::Refresh() {
    if (!OpenFuncManager::Instance().IsFuncOpen(shellGoodsFuncID)) {
        ExComParts::Show(recTrans_HuoLang.get(), false);
        return;
    }
    const MainLevelLocalData* offer = Offer();
    sellGoodsTime = offer ? SecondsTo(offer->SellGoodsEndTime) : 0;
    if (sellGoodsTime < 1) Leave();
    else WalkIn();
}

void CommunityPeddler::WalkIn() {
    engine::Transform* peddler = recTrans_HuoLang.get();
    engine::Transform* start = recTrans_HuoLangStartPos.get();
    engine::Transform* end = recTrans_HuoLangEndPos.get();
    const float moveTime = CommonData::Current().SellGoodsMoveEndTime;
    // Skips the walk when a node is missing, when he already stands at the end point, or when the
    // offer would end before he arrived. With a move time of 5 and 3 seconds left he appears at
    // his place at once.
    if (!peddler || !start || !end || peddler->position() == end->position() || sellGoodsTime < moveTime) {
        StartSelling();
        return;
    }
    // No countdown runs during the walk; StartSelling reads the time afresh and starts the tick
    // again.
    tick_.Stop();
    PlayLoop("walk", CommonData::Current().SellGoodsAniTimeScale);
    peddler->SetLocalScale({1, 1, 1});
    ExComParts::Show(peddler, true);
    ExComParts::Show(button_HuoLang.get(), false);
    StopMove();
    MoveTo(end, 1, true, [this] {
        // Puts him exactly on the end point, so that the position test above holds at the next
        // Refresh and he doesn't walk in again.
        if (recTrans_HuoLang && recTrans_HuoLangEndPos) recTrans_HuoLang->SetPosition(recTrans_HuoLangEndPos->position());
        StartSelling();
    });
}

// Callers must have checked all three nodes, which are used here without a test. A mirror of -1
// flips him to face the other way.
void CommunityPeddler::MoveTo(engine::Transform* to, float mirror, bool linear, std::function<void()> arrived) {
    engine::Transform* peddler = recTrans_HuoLang.get();
    const float span = Distance(recTrans_HuoLangStartPos->position(), recTrans_HuoLangEndPos->position());
    // Keeps the speed constant by scaling the time to the distance left: if the full path takes 4
    // seconds, a walk begun halfway takes 2. Start and end at the same point give 0 instead of a
    // division by zero.
    const float time = span > 0 ? Distance(peddler->position(), to->position()) / span * CommonData::Current().SellGoodsMoveEndTime : 0;
    peddler->SetLocalScale({mirror, 1, 1});
    sellGoodsMoveEndTween = engine::Tweens::Move(peddler, to->position(), time);
    if (linear) sellGoodsMoveEndTween->SetEase(engine::Ease::Linear);
    sellGoodsMoveEndTween->OnComplete(std::move(arrived));
}

void CommunityPeddler::StartSelling() {
    const MainLevelLocalData* offer = Offer();
    sellGoodsTime = offer ? SecondsTo(offer->SellGoodsEndTime) : 0;
    if (sellGoodsTime < 1) {
        Leave();
        return;
    }
    curDelSellGoodsTime = delSellGoodsTime;
    // Needed for the calls that skipped the walk, which leave him wherever he was.
    if (recTrans_HuoLang && recTrans_HuoLangEndPos) recTrans_HuoLang->SetPosition(recTrans_HuoLangEndPos->position());
    ExComParts::Show(recTrans_HuoLang.get(), true);
    ExComParts::Show(button_HuoLang.get(), true);
    ShowDownTime();
    if (recTrans_HuoLang) recTrans_HuoLang->SetLocalScale({1, 1, 1});
    NextIdleTime();
    PlayLoop("idle", 1);
    tick_.Start([this] { Tick(); });
}

void CommunityPeddler::NextIdleTime() {
    // Spreads the pause by a fifth either way: a setting of 10 gives 8 to 12 seconds.
    curSellGoodsIdleTime = CommonData::Current().SellGoodsIdleTime * engine::Random::Range(0.8f, 1.2f);
}

void CommunityPeddler::PlayLoop(const std::string& name, float speed) {
    engine::SkeletonPlayer* ani = huolangAni.get();
    if (!ani) return;
    // He may not have been shown yet, so his skeleton may not have started.
    ani->Initialize(false);
    if (engine::TrackPlay* track = ani->SetAnimation(0, name, true)) track->timeScale = speed;
}

void CommunityPeddler::Tick() {
    if (sellGoodsTime <= 0) return;
    const float dt = engine::Time::deltaTime();
    curDelSellGoodsTime -= dt;
    curSellGoodsIdleTime -= dt;
    if (curDelSellGoodsTime > 0) return;
    // Takes off the time that really passed, overshoot included, so slow frames don't stretch the
    // offer. With 0.02 left and a frame of 0.05 the counter ends at -0.03, and 1 + 0.03 = 1.03
    // seconds are taken off.
    sellGoodsTime -= delSellGoodsTime - curDelSellGoodsTime;
    curDelSellGoodsTime = delSellGoodsTime;
    ShowDownTime();
    // Looked at only on the one-second beat, so a gesture can start up to about a second after its
    // pause ran out.
    if (curSellGoodsIdleTime <= 0) {
        NextIdleTime();
        if (engine::SkeletonPlayer* ani = huolangAni.get())
            if (engine::TrackPlay* gesture = ani->SetAnimation(0, "xianzhi", false)) {
                gesture->timeScale = 1;
                // The gesture doesn't loop, so the idle loop has to be put back when it completes.
                gesture->complete.Add([this](engine::TrackPlay&) { PlayLoop("idle", 1); });
            }
    }
    if (sellGoodsTime <= 0) Leave();
}

void CommunityPeddler::Leave() {
    engine::Transform* peddler = recTrans_HuoLang.get();
    engine::Transform* start = recTrans_HuoLangStartPos.get();
    const MainLevelLocalData* offer = Offer();
    const float nextOffer = offer ? SecondsTo(offer->NextSellGoodsTime) : 0;
    // Hides him without a walk when a node is missing, when he is already at the start, or when
    // the next offer begins before he could get there. Without offer data the wait counts as 0.
    if (!peddler || !start || !recTrans_HuoLangEndPos || peddler->position() == start->position() ||
        nextOffer <= CommonData::Current().SellGoodsMoveEndTime) {
        EndDisplay();
        return;
    }
    tick_.Stop();
    StopMove();
    ExComParts::Show(button_HuoLang.get(), false);
    ExComParts::Show(peddler, true);
    MoveTo(start, -1, false, [this] { EndDisplay(); });
    PlayLoop("walk", CommonData::Current().SellGoodsAniTimeScale);
}

void CommunityPeddler::EndDisplay() {
    tick_.Stop();
    ExComParts::Show(button_HuoLang.get(), false);
    ExComParts::Show(recTrans_HuoLang.get(), false);
    // Back at the start even if no walk took place, so the next offer has the whole path to walk
    // and a repeated Leave ends here at once.
    if (recTrans_HuoLang && recTrans_HuoLangStartPos) recTrans_HuoLang->SetPosition(recTrans_HuoLangStartPos->position());
}

void CommunityPeddler::StopMove() {
    if (sellGoodsMoveEndTween) sellGoodsMoveEndTween->Kill();
    sellGoodsMoveEndTween.reset();
}

void CommunityPeddler::ShowDownTime() {
    if (text_SellGoodsDownTime) text_SellGoodsDownTime->SetText(FormatDownTime(sellGoodsTime));
}

std::string CommunityPeddler::FormatDownTime(float seconds) {
    // Half to even, as the game's rounding does: 0.5 shows 00:00.
    const long s = std::max(0L, std::lrint(static_cast<double>(seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", s / 60, s % 60);
    return text;
}
