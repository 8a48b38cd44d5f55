#pragma once
#include <memory>

#include "data/battledata/BattleElementData.h"

class CharacterData;
class CharacterActionElementInterface;

/// The base of every behaviour element of a character's behaviour graph. The element
/// waits on the character's bus for `StarActionMsg`, does its work `StartDelayTime`
/// seconds later and then broadcasts `NextActionMsg`; the battle code derives one data
/// class per kind and pairs it with its action class.
class CharacterElementDataBase : public BattleElementFields<CharacterElementDataBase, BattleElementData>,
                                 public std::enable_shared_from_this<CharacterElementDataBase> {
public:
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleElementData::Fields(self, io);
        io("IsAtionOne", self.IsAtionOne);
        io("StartTP", self.StartTP);
        io("StarActionMsg", self.StarActionMsg);
        io("NextActionMsg", self.NextActionMsg);
        io("StartDelayTime", self.StartDelayTime);
        io("UpRota", self.UpRota);
    }
    /// Levels this copy against the master's element at the same place. No behaviour
    /// value depends on the level, so the kinds leave the copy as it is.
    using BattleElementData::SetDataLevel;
    virtual void SetDataLevel(const CharacterElementDataBase& database, int aLevel) {
        (void)database;
        (void)aLevel;
    }
    /// A ready action of this element's kind, taken from its pool and bound to this data.
    virtual std::shared_ptr<CharacterActionElementInterface> GetAction() = 0;
    /// A `NextActionMsg` that starts the element itself again is reported (see
    /// `BattleDataValue::CheckSelfChain`).
    void CheckChain(const ElementPlace& place) override {
        BattleDataValue::CheckSelfChain(place, TypeName, IsAtionOne, StarActionMsg, "NextActionMsg", NextActionMsg);
    }

    /// Starts at most once: stops listening when first triggered.
    bool IsAtionOne = true;
    /// `CharacterEventTP`; kept with the element, read by nothing.
    int StartTP = -1;
    /// The id that starts the element; -1 is never broadcast.
    int StarActionMsg = -1;
    /// The id broadcast when the element passes on; below 0 it never does.
    int NextActionMsg = -1;
    /// Seconds of the character's clock between the trigger and the work.
    float StartDelayTime = 0;
    /// Kept with the element, read by nothing.
    float UpRota = 0;
    /// Only ever cleared, when the element's action is recycled.
    std::weak_ptr<CharacterActionElementInterface> Action;
    /// The graph this element belongs to, set by levelling.
    std::weak_ptr<CharacterData> OfCharacterData;
};

using CharacterElementPtr = std::shared_ptr<CharacterElementDataBase>;
