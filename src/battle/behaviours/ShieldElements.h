#pragma once
#include <cstdint>

#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"

// Elements that sit in the character's damage intake as defence filters.

class AddShieldCharacterAction;
/// A shield that absorbs a fixed amount, a share or whole hits until its size is used
/// up (then passes on); an unlimited one passes on at once and lasts the character's life.
struct AddShieldCharacterData : CharacterElementData<AddShieldCharacterData, AddShieldCharacterAction> {
    static constexpr const char* KindName = "AddShieldCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("OneDefensiveUsePre", self.OneDefensiveUsePre);
        io("OneDefensive", self.OneDefensive);
        io("OneDefensivePre", self.OneDefensivePre);
        io("UsePre", self.UsePre);
        io("MaxDefensive", self.MaxDefensive);
        io("MaxPre", self.MaxPre);
        io("isShowUI", self.isShowUI);
    }
    /// Kept, not read: the amount per hit follows `UsePre`.
    bool OneDefensiveUsePre = true;
    /// Absorbed per hit; 0 absorbs the whole hit.
    int OneDefensive = 0;
    float OneDefensivePre = 0;
    /// Sizes and amounts as shares (`MaxPre` of current HP, `OneDefensivePre` of a hit).
    bool UsePre = false;
    /// -1 unlimited.
    int MaxDefensive = 0;
    /// -1 unlimited.
    float MaxPre = 0;
    bool isShowUI = false;
};
class AddShieldCharacterAction : public BehaviourElementAction<AddShieldCharacterAction, AddShieldCharacterData> {
public:
    /// Absorbed so far; -2 for an unlimited shield.
    std::int64_t curDefensive = 0;
    /// This use's size; -1 unlimited.
    std::int64_t MaxDefensive = 0;

protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    std::int64_t OnDefense(std::int64_t damage, CharacterContrBase* attacker, int skillId);
    /// Takes the filter off and passes on: the shield is used up.
    void Spent();
    void Show(std::int64_t current, std::int64_t max);
    DefenseCallback filter;
};

class ProtectHPCharacterAction;
/// Keeps one hit from taking HP below `HPPro` of maximum HP, then passes on.
struct ProtectHPCharacterData : CharacterElementData<ProtectHPCharacterData, ProtectHPCharacterAction> {
    static constexpr const char* KindName = "ProtectHPCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("HPPro", self.HPPro);
    }
    float HPPro = 0;
};
class ProtectHPCharacterAction : public BehaviourElementAction<ProtectHPCharacterAction, ProtectHPCharacterData> {
protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    std::int64_t OnDefense(std::int64_t damage, CharacterContrBase* attacker, int skillId);
    DefenseCallback filter;
};
