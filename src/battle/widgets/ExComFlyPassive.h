#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "ui/AnimationManager.h"

/// The label that flies out with a passive skill's name when it casts, over its role in
/// the battle's HUD layer. A role's labels queue: each plays one second of unscaled
/// time after the one before it. One per passive skill, made on its first cast and
/// destroyed with it; not pooled.
class ExComFlyPassive : public std::enable_shared_from_this<ExComFlyPassive> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/ExCom_FlyPassive";
    /// Role id to the number of its labels waiting or playing.
    static std::map<int, int>& lineNumDic();

    engine::Ref<engine::Transform> recTrans;
    engine::Ref<engine::Transform> recTrans_Content;
    engine::Ref<engine::Text> text_Name;
    AnimationManager::Anims aniArr;
    int playerID = 0;
    engine::Ref<engine::ParticleSystem> particle;
    /// Kept for the caller; the label never runs it.
    std::function<void()> callBack;

    explicit ExComFlyPassive(engine::Transform* root);
    /// A new label of the template, not parented; null when the template is missing.
    static std::shared_ptr<ExComFlyPassive> CreateInstance();

    void SetExCom(int aPlayerID, const std::string& aName, engine::ParticleSystem* particleSystem,
                  std::function<void()> aCallBack);
    /// Queues a showing behind the role's labels; nothing while the battle is not running.
    void Fly();
    void CloseExCom() { callBack = nullptr; }
    /// Empties the role's queue and destroys the label's object.
    void Destroy();

private:
    void Play();
};
