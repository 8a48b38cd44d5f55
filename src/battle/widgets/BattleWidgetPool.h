#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"

/// The class-wide pool of one kind of battle widget that characters carry (damage
/// numbers, HP bars): idle widgets are taken from the front, and every widget made
/// stays in `pool` or `curList` until `RecyclePool` at the end of the battle.
/// `W` has `recTrans`, `static std::shared_ptr<W> CreateInstance()` and `Destroy()`.
template <class W>
class BattleWidgetPool {
public:
    static inline std::vector<std::shared_ptr<W>> pool;
    static inline std::vector<std::shared_ptr<W>> curList;

    /// An idle widget moved to the last of its siblings (drawn on top), or a new one under `parent`;
    /// placed at the anchor's position and scale. Null when the template is missing.
    static W* Take(engine::Transform* anchor, engine::Transform* parent, bool visible) {
        RegisterReset();
        std::shared_ptr<W> w;
        while (!pool.empty() && !w) {
            w = pool.front();
            pool.erase(pool.begin());
            if (!w->recTrans) w.reset();  // gone with its scene
        }
        if (w) {
            w->recTrans->SetAsLastSibling();
        } else {
            w = W::CreateInstance();
            if (!w) return nullptr;
            w->recTrans->SetParent(parent, false);
        }
        curList.push_back(w);
        if (anchor) {
            w->recTrans->SetPosition(anchor->position());
            w->recTrans->SetLocalScale(anchor->localScale());
        }
        w->recTrans->gameObject()->SetActive(visible);
        return w.get();
    }

    /// Back to the idle widgets unless already there; left as it is until taken again.
    static void Recycle(W* w) {
        auto it = std::find_if(curList.begin(), curList.end(), [&](const auto& p) { return p.get() == w; });
        if (it == curList.end()) return;
        std::shared_ptr<W> held = *it;
        curList.erase(it);
        if (std::none_of(pool.begin(), pool.end(), [&](const auto& p) { return p.get() == w; }))
            pool.push_back(std::move(held));
    }

    /// Destroys every widget, handed out or idle.
    static void RecyclePool() {
        auto out = std::move(curList);
        auto idle = std::move(pool);
        curList.clear();
        pool.clear();
        for (const auto& w : out) w->Destroy();
        for (const auto& w : idle) w->Destroy();
    }

private:
    /// The widgets belong to one run of the engine.
    static void RegisterReset() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        NuvoFramework::Singleton::detail::RegisterReset([] {
            pool.clear();
            curList.clear();
        });
    }
};
