#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/battledata/BattleElementData.h"
#include "data/battledata/LevelCopies.h"

/// What a buff does when a live buff of the same key is on the host.
enum class BuffAddIDEqualTP { AloneAdd = 0, LifeTimeAdd = 1, CoverAdd = 2, Cancel = 3 };
/// What an ordered buff does against the host's current ordered buff.
enum class BuffAddOrderEqualTP { LineUpAdd = 0, CoverAdd = 1 };
/// The three element lists of a buff.
enum class BuffListType { Inite = 0, Loop = 1, End = 2 };

class BuffData;
/// An element's action; the battle builds the action classes.
class BuffActionElementInterface;

/// The base of every buff element of a buff data file. A kind derives from it, lists its
/// own members, levels itself from the shared instance's element and hands
/// out its pooled action.
class BuffElementDataBase : public BattleElementFields<BuffElementDataBase, BattleElementData>,
                            public std::enable_shared_from_this<BuffElementDataBase> {
public:
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleElementData::Fields(self, io);
        io("StartDelayTime", self.StartDelayTime);
        io("NextDelayTime", self.NextDelayTime);
        io("UpRota", self.UpRota);
        io("UpLanguageID", self.UpLanguageID);
    }
    /// Forwards to the typed form when `master` is a buff element.
    void SetDataLevel(const BattleElementData& master) final;
    /// Levels this element from `database`, the element at the same place in the shared
    /// instance; `parent` and `CurLevel` are set before.
    virtual void SetDataLevel(const BuffElementDataBase& database) { (void)database; }
    /// A spare action of the paired action class bound to this element. The element must
    /// be owned by a `shared_ptr` (the registry makes it so).
    virtual std::shared_ptr<BuffActionElementInterface> GetAction() = 0;

    /// The buff data that holds this element; set by levelling, valid while that data lives.
    BuffData* parent = nullptr;
    float StartDelayTime = 0;
    float NextDelayTime = 0;
    float UpRota = 0;
    /// 1 or more: levelling adds the level's value text to the buff's `UpDesList`.
    int UpLanguageID = 0;
    /// Reduction written by equipment on a starting buff's data; not in the file.
    float equipValue = 0;
};

using BuffElementPtr = std::shared_ptr<BuffElementDataBase>;

/// One battle buff from "Config/BuffData/<id>.bin": timing, stacking rules, the state it
/// puts on its host and its three element lists. The loaded object is the shared instance
/// of the id; per-level copies come from `CopyData` and go back with `Recovery`.
class BuffData : public LevelCopies<BuffData> {
public:
    /// Whether the battle is an editor preview, in which buffs play the shared instance.
    /// Filled by the battle at start-up; unset means no preview.
    static inline std::function<bool()> IsEditorPreview;

    static std::shared_ptr<BuffData> FromJson(const data::JsonValue& json, const std::string& source);
    data::JsonValue ToJson() const;

    /// The copy to play or describe at `aLevel` for the source `aFromID`: the shared
    /// instance at level 0 or in an editor preview, otherwise a pooled or new copy.
    static std::shared_ptr<BuffData> CopyData(const std::shared_ptr<BuffData>& data, int aLevel, int aFromID);

    int PoolKey() const { return BuffID; }
    /// A copy of an unlevelled, unused copy, for the pool.
    std::shared_ptr<BuffData> CopyOfSeed() const;
    int CurLevel() const { return _level; }
    int CueLevel() const { return _level; }
    /// Sets the level; a different one also goes to every element.
    void SetCurLevel(int level);
    void SetCueLevel(int level) { SetCurLevel(level); }
    void AddUpDes(std::string desValue) { UpDesList.push_back(std::move(desValue)); }
    /// Levels this copy from the shared instance `database` at `aLevel`: the timing, then
    /// the texts (life, interval, then each element's in list order).
    void SetDataLevel(const BuffData& database, int aLevel);

    /// A number as the level texts write it: at most one decimal, no trailing zero, halves
    /// away from zero.
    static std::string OneDecimalText(float value);

    std::string Des;
    int BuffID = 0;
    bool IsShowLifeTime = false;
    bool IsShowSpaceTime = false;
    int _level = 0;
    std::vector<std::string> UpDesList;
    int FromID = 0;
    /// 0: unordered; otherwise ordered, one of which runs on a host at a time.
    int Order = 0;
    int State = 0;  // `CharacterState`, 0 to 9
    BuffAddIDEqualTP IDEqualTP = BuffAddIDEqualTP::AloneAdd;
    BuffAddOrderEqualTP OrderEqualTP = BuffAddOrderEqualTP::LineUpAdd;
    float LifeTimeUpCoefficient = 0;
    /// Seconds of life after the start; below 0 never expires.
    float LifeTime = 0;
    float SpaceTimeCoefficient = 0;
    /// Seconds between two Loop passes; below 0 the Loop list plays once.
    float SpaceTime = 0;
    std::vector<BuffElementPtr> ElementIniteArray;
    std::vector<BuffElementPtr> ElementLoopArray;
    std::vector<BuffElementPtr> ElementEndArray;

    static constexpr int MaxState = 9;
};
