#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/CSExtention.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"
#include "ui/AnimationManager.h"
#include "ui/core/UIManager.h"

/// A gain that floats up once under a given parent, then waits hidden in its kind's pool
/// for the next one; a new one is made only while every existing one is flying. `T`
/// names the template (`AssetsName`), whose child "ani/Text_Num" shows the number and
/// whose tweens with id "fly" carry it. Main thread only.
template <class T>
class ExComUpNum : public std::enable_shared_from_this<ExComUpNum<T>> {
public:
    /// Hidden instances ready for reuse, oldest first.
    static inline std::deque<std::shared_ptr<ExComUpNum>> pool;

    engine::Ref<engine::UiRect> recTrans;
    AnimationManager::Anims flyDotw;
    engine::Ref<engine::Text> text_Num;

    explicit ExComUpNum(engine::UiRect* trans) : recTrans(trans) {
        if (engine::Transform* t = trans->Find("ani/Text_Num")) text_Num = t->gameObject()->GetComponent<engine::Text>();
        for (auto* a : trans->gameObject()->template GetComponentsInChildren<engine::TweenAnimation>()) {
            a->autoPlay = false;
            a->autoKill = false;
            flyDotw.emplace_back(a);
        }
    }

    /// Shows `aNum` in plain decimal floating under `paren`.
    static void Fly(engine::Transform* paren, int aNum) {
        DropPoolOnReset();
        std::shared_ptr<ExComUpNum> com;
        if (pool.empty()) {
            engine::SceneObject* obj = RsLoadManager::Instance().Get(T::AssetsName);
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
        CSExtention::IdentityTransform(com->recTrans.get());
    }
    /// Destroys the idle instances; the ones still flying come back to the emptied pool.
    static void Clear() {
        for (const auto& com : pool)
            if (com->recTrans) engine::Destroy(com->recTrans->gameObject());
        pool.clear();
    }
    /// A new instance of the template, outside the pool.
    static std::shared_ptr<ExComUpNum> CreateInstance() { return Wrap(RsLoadManager::Instance().Get(T::AssetsName)); }

    void SetExCom(const std::string& num) {
        recTrans->gameObject()->SetActive(true);
        if (text_Num) text_Num->SetText(num);
        AnimationManager::Restart(flyDotw, "fly", [self = this->shared_from_this()] { self->CloseExCom(); });
    }
    void CloseExCom() {
        // Destroyed with its parent while flying: nothing comes back.
        if (!recTrans) return;
        recTrans->gameObject()->SetActive(false);
        pool.push_back(this->shared_from_this());
    }

private:
    static std::shared_ptr<ExComUpNum> Wrap(engine::SceneObject* obj) {
        auto* rect = obj ? dynamic_cast<engine::UiRect*>(obj->transform()) : nullptr;
        if (!rect) {
            Log::Error(std::string("ExComUpNum: no template at ") + T::AssetsName, LogColor::red);
            if (obj) engine::Destroy(obj);
            return nullptr;
        }
        return std::make_shared<ExComUpNum>(rect);
    }
    /// A fresh engine drops the instances, so the pool must not outlive it.
    static void DropPoolOnReset() {
        static bool hooked = false;
        if (hooked) return;
        hooked = true;
        engine::AddResetHook([] { pool.clear(); });
    }
};
