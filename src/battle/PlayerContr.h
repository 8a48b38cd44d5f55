#pragma once
#include "battle/CharacterContrBase.h"

/// One of the player's roles on the house. Roles take no damage. Their attributes from
/// the role's record, skills and equipment come with the roles' battle code.
class PlayerContr : public CharacterContrBase {
public:
    static constexpr const char* TypeName = "PlayerContr";

    void Attacked(std::int64_t, CharacterContrBase*, int, bool, bool) override {}
    // The skeleton comes with the roles' battle code.
    void PlayIdleAni() override {}
    void PlayWalkAni() override {}
    void PlayAni(const std::string&, bool, bool, float, std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }

protected:
    /// The developer overlay: the first attack seen against the current one.
    void OnImmediateGui() override;
};
