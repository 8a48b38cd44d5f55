/*
 * Makes a second skeleton copy the animation and skin changes of a character. Awake finds both
 * ends and wraps the character's two change callbacks; from then on each change runs the earlier
 * callback first and then the matching method here, which ignores names its own skeleton lacks.
 */
#include "battle/characters/FloorAniEnemy.h"

#include "battle/characters/CharacterActionControl.h"
#include "battle/SGameManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

void FloorAniEnemy::Awake() {
    if (!SelfAni) SelfAni = gameObject()->GetComponent<engine::SkeletonPlayer>();
    if (SelfAni) SelfAni->Initialize(false);
    // Only the direct parent is searched; without a character there, nothing is subscribed.
    if (!ParentContr)
        if (engine::Transform* parent = transform()->parent())
            ParentContr = parent->gameObject()->GetComponent<CharacterActionControl>();
    CharacterActionControl* parent = ParentContr.get();
    if (!parent) return;
    // Chained: the parent's other mirrors keep hearing it.
    const engine::Ref<FloorAniEnemy> self(this);
    // The capture copies the earlier callback before the assignment replaces it. The Ref is tested
    // at each call, so once this component is gone the chain still reaches the earlier callback.
    parent->OnChangeAni = [self, before = parent->OnChangeAni](int track, const std::string& name, bool loop,
                                                                float scale) {
        if (before) before(track, name, loop, scale);
        if (self) self->OnChangeAni(track, name, loop, scale);
    };
    parent->OnChangeSkin = [self, before = parent->OnChangeSkin](const std::string& skin) {
        if (before) before(skin);
        if (self) self->OnChangeSkin(skin);
    };
}

void FloorAniEnemy::OnChangeAni(int trackIndex, const std::string& animationName, bool loop, float scale) {
    engine::SkeletonPlayer* sk = SelfAni.get();
    // Returning here leaves the time scale alone too, so the animation that keeps playing also
    // keeps its speed.
    if (!sk || !sk->HasAnimation(animationName)) return;
    sk->SetAnimation(trackIndex, animationName, loop);
    // The battle speed is read when the animation changes: speed 2 with scale 1.5 gives 3.
    sk->timeScale = SGameManager::Instance().GameTimeScale() * scale;
}

void FloorAniEnemy::OnChangeSkin(const std::string& skin) {
    engine::SkeletonPlayer* sk = SelfAni.get();
    if (sk && sk->HasSkin(skin)) sk->SetSkin(skin);
}

void FloorAniEnemy::Register() {
    engine::ComponentRegistry::Register<FloorAniEnemy>(
        TypeName, [](FloorAniEnemy& f, const nlohmann::json& j, const engine::TemplateContext& ctx) {
            if (j.contains("ParentContr"))
                if (engine::SceneObject* o = ctx.FindNode(j.value("ParentContr", std::string())))
                    f.ParentContr = o->GetComponent<CharacterActionControl>();
            if (j.contains("SelfAni"))
                if (engine::SceneObject* o = ctx.FindNode(j.value("SelfAni", std::string())))
                    f.SelfAni = o->GetComponent<engine::SkeletonPlayer>();
        });
}
