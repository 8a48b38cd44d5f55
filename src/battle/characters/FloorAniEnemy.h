#pragma once
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CharacterActionControl;

/// A second skeleton under a character that repeats the character's animations and skins
/// where it has them. Subscribes once, when created, for the life of its object (pooled
/// characters keep it with them).
class FloorAniEnemy : public engine::Behaviour {
public:
    static constexpr const char* TypeName = "FloorAniEnemy";

    /// The character followed: set in the template, else the one on the parent node.
    engine::Ref<CharacterActionControl> ParentContr;
    /// The own skeleton: set in the template, else the one on this object.
    engine::Ref<engine::SkeletonPlayer> SelfAni;

    /// Plays the animation on that track when the own skeleton has it, at the battle's
    /// speed × `scale`; keeps the current one otherwise.
    void OnChangeAni(int trackIndex, const std::string& animationName, bool loop, float scale);
    /// Switches to the skin when the own skeleton has it.
    void OnChangeSkin(const std::string& skin);

    /// The settings of a template: "ParentContr" and "SelfAni" as node paths.
    static void Register();

protected:
    void Awake() override;
};
