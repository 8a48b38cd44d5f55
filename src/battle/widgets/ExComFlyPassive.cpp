/*
 * Plays a role's passive labels one after another. `Fly` counts a showing in the map shared by all
 * labels and either plays it or delays it by the number still unfinished; the end of the "Fly"
 * animation takes it off the count again. `Destroy` resets the role's count.
 */
#include "battle/widgets/ExComFlyPassive.h"

#include "battle/SGameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/TimeTools.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

namespace {
void SetActive(const engine::Ref<engine::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

std::map<int, int>& ExComFlyPassive::lineNumDic() {
    static std::map<int, int> counts;
    // The static initializer registers the reset hook once, on first use; the comma expression
    // only supplies a value to store.
    static const bool hooked = (engine::AddResetHook([] { counts.clear(); }), true);
    (void)hooked;
    return counts;
}

ExComFlyPassive::ExComFlyPassive(engine::Transform* root) : recTrans(root) {
    recTrans_Content = root->Find("_Content");
    if (engine::Transform* text = root->Find("_Content/Text_Name")) text_Name = text->gameObject()->GetComponent<engine::Text>();
    aniArr = AnimationManager::GetAllAnim(root->gameObject());
}

std::shared_ptr<ExComFlyPassive> ExComFlyPassive::CreateInstance() {
    engine::SceneObject* go = RsLoadManager::Instance().Get(AssetsName);
    return go ? std::make_shared<ExComFlyPassive>(go->transform()) : nullptr;
}

void ExComFlyPassive::SetExCom(int aPlayerID, const std::string& aName, engine::ParticleSystem* particleSystem,
                               std::function<void()> aCallBack) {
    playerID = aPlayerID;
    particle = particleSystem;
    callBack = std::move(aCallBack);
    if (text_Name) text_Name->SetText(aName);
}

void ExComFlyPassive::Fly() {
    if (!SGameManager::Instance().GameIsStart) return;
    int& count = lineNumDic()[playerID];
    // The old count is the delay in seconds. Three calls for one idle role read 0, 1 and 2: play
    // now, after 1 second and after 2.
    const int waiting = count++;
    if (waiting == 0) {
        Play();
        return;
    }
    // Weak, so a waiting showing doesn't keep its label alive.
    std::weak_ptr<ExComFlyPassive> weak = weak_from_this();
    TimeTools::DelayPlayFunction(static_cast<float>(waiting), [weak] {
        if (auto self = weak.lock()) self->Play();
    });
}

void ExComFlyPassive::Play() {
    // Checked again because the battle may have ended or the label been destroyed during the
    // delay.
    if (!SGameManager::Instance().GameIsStart || !recTrans) return;
    SetActive(recTrans, true);
    SetActive(recTrans_Content, true);
    if (engine::ParticleSystem* p = particle.get()) {
        p->gameObject()->SetActive(true);
        p->Play();
    }
    // The id is copied so that the completion callback needs nothing from the label.
    const int id = playerID;
    AnimationManager::Restart(aniArr, "Fly", [id] {
        auto& counts = lineNumDic();
        // `Destroy` may have set the count to 0 while another label of the role was still flying;
        // without the check it would drop to -1.
        if (auto it = counts.find(id); it != counts.end() && it->second > 0) --it->second;
    });
}

void ExComFlyPassive::Destroy() {
    lineNumDic()[playerID] = 0;
    if (recTrans) RsLoadManagerSystem::Destroy(recTrans.get());
    // Makes a delayed `Play` return early and a second `Destroy` skip the object.
    recTrans = nullptr;
}
