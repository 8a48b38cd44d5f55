#pragma once
#include "battle/CharacterContrBase.h"

/// The player's house as a battle character. Its own intake, floors and death come with
/// the house's battle code; until then it takes no damage.
class HouseContr : public CharacterContrBase {
public:
    static constexpr const char* TypeName = "HouseContr";

    void Attacked(std::int64_t, CharacterContrBase*, int, bool, bool) override {}
    void PlayIdleAni() override {}
    void PlayWalkAni() override {}
    void PlayAni(const std::string&, bool, bool, float, std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }

protected:
    /// The developer overlay: the roles' first summed attack against the current sum.
    void OnImmediateGui() override;
};
