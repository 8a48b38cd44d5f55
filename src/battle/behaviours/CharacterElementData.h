#pragma once
#include <memory>

#include "battle/behaviours/CharacterActionElementInterface.h"
#include "data/battledata/CharacterElementDataBase.h"

/// The data side of an element kind: hands out actions of its pair `TAction` and reads
/// and writes the members of its `Fields` list.
template <class TData, class TAction>
class CharacterElementData : public BattleElementFields<TData, CharacterElementDataBase> {
public:
    std::shared_ptr<CharacterActionElementInterface> GetAction() override {
        return TAction::GetAction(std::static_pointer_cast<TData>(this->shared_from_this()));
    }
};
