/*
 * Shows floating coin numbers from reused instances. Fly takes the oldest idle one from the pool
 * or builds one, sets its text, restarts its tweens and hangs it under the given parent. When the
 * tweens finish, CloseExCom hides it and puts it back. An instance in flight is absent from the
 * pool; the shared pointer in its completion callback keeps it alive.
 */
#include "ui/ExComCoinUpNum.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/CSExtention.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"
#include "ui/UIManager.h"

namespace {

std::shared_ptr<ExComCoinUpNum> Wrap(engine::SceneObject* obj) {
    auto* rect = obj ? dynamic_cast<engine::UiRect*>(obj->transform()) : nullptr;
    if (!rect) {
        Log::Error(std::string("ExComCoinUpNum: no template at ") + ExComCoinUpNum::AssetsName, LogColor::red);
        // No wrapper takes this object over, so without the destroy a template with the wrong kind
        // of transform would stay in the scene.
        if (obj) engine::Destroy(obj);
        return nullptr;
    }
    return std::make_shared<ExComCoinUpNum>(rect);
}

/// A fresh engine drops the instances, so the pool must not outlive it.
void DropPoolOnReset() {
    // Fly calls this on each flight; the static flag keeps it to one registered hook.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::AddResetHook([] { ExComCoinUpNum::pool.clear(); });
}

}  // namespace

ExComCoinUpNum::ExComCoinUpNum(engine::UiRect* trans) : recTrans(trans) {
    if (engine::Transform* t = trans->Find("ani/Text_Num")) text_Num = t->gameObject()->GetComponent<engine::Text>();
    for (auto* a : trans->gameObject()->GetComponentsInChildren<engine::TweenAnimation>()) {
        // Restart starts the tweens, so they must not play by themselves, and they must outlast
        // their first completion to serve the next flight.
        a->autoPlay = false;
        a->autoKill = false;
        flyDotw.emplace_back(a);
    }
}

std::shared_ptr<ExComCoinUpNum> ExComCoinUpNum::CreateInstance() { return Wrap(RsLoadManager::Instance().Get(AssetsName)); }

void ExComCoinUpNum::Fly(engine::Transform* paren, int aNum) {
    DropPoolOnReset();
    std::shared_ptr<ExComCoinUpNum> com;
    if (pool.empty()) {
        engine::SceneObject* obj = RsLoadManager::Instance().Get(AssetsName);
        if (obj) obj->transform()->SetParent(UIManager::Instance().TransGlobal.get(), false);
        com = Wrap(obj);
        if (!com) return;
    } else {
        com = pool.front();
        pool.pop_front();
    }
    if (!com->recTrans) return;
    com->SetExCom(std::to_string(aNum));
    com->recTrans->SetParent(paren, false);
    // Reset after parenting, so the number starts from the new parent's origin whatever the last
    // flight left in its transform.
    CSExtention::IdentityTransform(com->recTrans.get());
}

void ExComCoinUpNum::Clear() {
    for (const auto& com : pool)
        if (com->recTrans) engine::Destroy(com->recTrans->gameObject());
    pool.clear();
}

void ExComCoinUpNum::SetExCom(const std::string& num) {
    recTrans->gameObject()->SetActive(true);
    if (text_Num) text_Num->SetText(num);
    AnimationManager::Restart(flyDotw, "fly", [self = shared_from_this()] { self->CloseExCom(); });
}

void ExComCoinUpNum::CloseExCom() {
    // Destroyed with its parent while flying: nothing comes back.
    if (!recTrans) return;
    recTrans->gameObject()->SetActive(false);
    pool.push_back(shared_from_this());
}
