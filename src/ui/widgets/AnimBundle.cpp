/*
 * Runs a burst-then-fly effect as coroutines. Both public routines hand BurstAndFly a launch
 * function, which is where they differ: one flies for a fixed time, the other at a fixed speed
 * with a bounce back. BurstAndFly first awaits Burst, which fills a shared list of copies, then
 * launches them one per frame and waits out the longest flight. The tween callbacks share that
 * list and remove copies from it through Retire, so its size and indices change while flights are
 * running.
 */
#include "ui/widgets/AnimBundle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

namespace NuvoFramework::NuvoTool {
namespace {

using Copies = std::vector<engine::Ref<engine::Transform>>;

/// Spawns the copies one per frame, bursts each around `from`, then pauses `secondsTime`;
/// `ok` false when the template gave no copy (the flight stops there).
engine::Routine Burst(std::shared_ptr<Copies> copies, bool* ok, engine::Vector3 from, int num, float range,
                      float explodeTime, std::string name, engine::Transform* parnet, float secondsTime) {
    // The routine is suspended between frames and the parent may be destroyed meanwhile, so it is
    // held by Ref and read again for each copy.
    engine::Ref<engine::Transform> parent(parnet);
    // A negative num would turn into a huge size when cast, so it is clamped to 0; the loop then
    // runs no turn either.
    copies->reserve(static_cast<std::size_t>(std::max(num, 0)));
    for (int i = 0; i < num; ++i) {
        engine::SceneObject* copy = RsLoadManager::Instance().Get(name);
        if (!copy) {
            Log::Error("AnimBundle: no copy of " + name, LogColor::red);
            *ok = false;
            co_return;
        }
        engine::Transform* t = copy->transform();
        t->SetParent(parent.get(), false);
        t->SetLocalScale(engine::Vector3::one());
        t->SetPosition(from);
        // A random offset within the unit circle, scaled by range: with from (2, 3, 7), range 10
        // and r (0.5, -0.2) the copy bursts to (7, 1, 0).
        const engine::Vector2 r = engine::Random::insideUnitCircle();
        engine::Tweens::Move(t, {from.x + r.x * range, from.y + r.y * range, 0}, explodeTime)
            ->SetEase(engine::Ease::OutBack)
            .SetUpdate(true);
        copies->push_back(t);
        co_await engine::WaitEndOfFrame{};
    }
    *ok = true;
    co_await engine::WaitSeconds{secondsTime};
}

/// Gives a landed copy back to its pool, or destroys it.
void Retire(Copies& copies, std::size_t index, const AnimBundle::Callback& oneNumFun) {
    // An index past the end does nothing and is not counted. A copy that has already gone still
    // loses its entry and still calls oneNumFun.
    if (index >= copies.size()) return;
    if (engine::Transform* t = copies[index].get()) RsLoadManagerSystem::Destroy(t);
    copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(index));
    if (oneNumFun) oneNumFun();
}

/// Starts one copy's flight; gives the seconds it needs before the whole flight ends.
using Launch = std::function<float(const std::shared_ptr<Copies>&, std::size_t, engine::Transform*)>;

/// Bursts the copies, then launches them one per frame from the last spawned, waits for
/// the longest flight (at least `leastWait`) and calls `allEndFun`.
engine::Routine BurstAndFly(engine::Vector3 from, int num, float range, float explodeTime, std::string name,
                            engine::Transform* parnet, float secondsTime, float leastWait, Launch launch,
                            AnimBundle::Callback allEndFun) {
    // Shared with the tween callbacks, which may still need the list after this routine has ended.
    auto copies = std::make_shared<Copies>();
    bool ok = true;
    // The pointer to ok stays valid because this frame is kept alive while Burst is awaited.
    co_await Burst(copies, &ok, from, num, range, explodeTime, std::move(name), parnet, secondsTime);
    // A failed burst ends here, so allEndFun is not called.
    if (!ok) co_return;
    float finalWait = leastWait;
    // Going from the last index down keeps index-based removal right for equal flight times: of
    // three copies, 2 lands and is erased first, which leaves 0 and 1 in place. From the front,
    // erasing 0 would shift the others.
    for (int i = static_cast<int>(copies->size()) - 1; i >= 0; --i) {
        const auto index = static_cast<std::size_t>(i);
        // A copy destroyed during the pause reads as null and is not launched, so oneNumFun is not
        // called for it.
        if (engine::Transform* t = (*copies)[index].get()) finalWait = std::max(finalWait, launch(copies, index, t));
        co_await engine::WaitEndOfFrame{};
    }
    // Counted from after the last launch, so earlier flights, which already have a head start, are
    // covered too.
    co_await engine::WaitSeconds{finalWait};
    if (allEndFun) allEndFun();
}

}  // namespace

engine::Routine AnimBundle::IGenerateTargetUI(engine::Vector3 from, engine::Vector3 to, int num, float range,
                                              float explodeTime, float flyTime, std::string spwanObjName,
                                              engine::Transform* parnet, Callback oneNumFun, Callback allEndFun,
                                              float secondsTime) {
    // Passes flyTime as the least wait, so the end call comes after pause and flight time even
    // when num is 0.
    return BurstAndFly(
        from, num, range, explodeTime, std::move(spwanObjName), parnet, secondsTime, flyTime,
        [to, flyTime, oneNumFun](const std::shared_ptr<Copies>& copies, std::size_t i, engine::Transform* t) {
            // The captured index stays right only because copies are launched from the last one
            // and fly equally long.
            engine::Tweens::Move(t, to, flyTime)
                ->SetEase(engine::Ease::InExpo)
                .SetUpdate(true)
                .OnComplete([copies, i, oneNumFun] { Retire(*copies, i, oneNumFun); });
            // Adds nothing to the wait, since flyTime is already its lower bound.
            return 0.0f;
        },
        std::move(allEndFun));
}

engine::Routine AnimBundle::IGenerateTargetUI1(engine::Vector3 from, engine::Vector3 to, int num, float range,
                                               float explodeTime, float flySpeed, std::string spwanObjName,
                                               engine::Transform* parnet, Callback oneNumFun, Callback allEndFun,
                                               float secondsTime) {
    return BurstAndFly(
        from, num, range, explodeTime, std::move(spwanObjName), parnet, secondsTime, 0,
        [to, range, explodeTime, flySpeed, oneNumFun](const std::shared_ptr<Copies>& copies, std::size_t i,
                                                      engine::Transform* t) {
            // Flights here differ in length and may land in any order, so the copy is remembered
            // by reference and its index is looked up at the end.
            engine::Ref<engine::Transform> ref = (*copies)[i];
            const engine::Vector3 p = t->position();
            const float d = engine::Vector3::Distance(p, to);
            // A speed of 0 or less gives a flight of zero length instead of a division by zero.
            const float flight = flySpeed > 0 ? d / flySpeed : 0;
            const engine::Vector3 dir = (to - p).normalized();
            engine::Tweens::Move(t, to, flight)
                ->SetEase(engine::Ease::InExpo)
                .SetUpdate(true)
                .OnComplete([=] {
                    engine::Transform* landed = ref.get();
                    // A copy destroyed in flight gets no bounce and no oneNumFun call.
                    if (!landed) return;
                    const engine::Vector3 at = landed->position();
                    const float u = RandomHelper::RandFloat01();
                    // Steps back along the flight direction by a random part of range: landing at
                    // (3, 4) with direction (0.6, 0.8), u 0.5 and range 1 gives (2.7, 3.6, 0).
                    const engine::Vector3 back{at.x - dir.x * u * range, at.y - dir.y * u * range, 0};
                    engine::Tweens::Move(landed, back, explodeTime)
                        ->SetEase(engine::Ease::OutBack)
                        .SetUpdate(true)
                        .OnComplete([=] {
                            auto it = std::find(copies->begin(), copies->end(), ref);
                            if (it != copies->end())
                                Retire(*copies, static_cast<std::size_t>(it - copies->begin()), oneNumFun);
                        });
                });
            // The bounce counts as part of the flight: distance 5 at speed 5 with explodeTime 0.5
            // needs 1.5 seconds.
            return flight + explodeTime;
        },
        std::move(allEndFun));
}

}  // namespace NuvoFramework::NuvoTool
