#pragma once
#include <any>
#include <cmath>
#include <string>

#include "battle/skills/BattleConActionBase.h"
#include "data/battledata/BattleConBaseData.h"
#include "engine/core/Ref.h"
#include "framework/MsgArgs.h"

class CharacterContrBase;

/// What the passive conditions share: their level rules, their level texts and a
/// checked read of message arguments.
namespace PassiveConCommon {

/// `master` less ceil(`upNumDel` x `level`), in single precision as the designers tuned it.
inline int LevelNum(int master, float upNumDel, int level) {
    return master - static_cast<int>(std::ceil(upNumDel * static_cast<float>(level)));
}

/// The "0.#" text: at most one decimal, none when it is 0.
std::string OneDecimal(double v);

/// Argument `i` when it is a `T`, else `T{}`: a message of another shape is ignored.
template <class T>
T Arg(const MsgArgs* msg, int i) {
    const std::any* v = msg ? msg->Get(i) : nullptr;
    const T* typed = v ? std::any_cast<T>(v) : nullptr;
    return typed ? *typed : T{};
}

}  // namespace PassiveConCommon

/// The data of the counting conditions: at least `Num` events since the last reset;
/// `Num` falls by ceil(`UpNumDel` x level) when `UpNumDel` is above 0.
class BattleNumConData : public BattleElementFields<BattleNumConData, BattleConBaseData> {
public:
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleConBaseData::Fields(self, io);
        io("Num", self.Num);
        io("UpNumDel", self.UpNumDel);
    }
    void SetDataLevel(const BattleElementData& master) override;

    int Num = 0;
    float UpNumDel = 0;
};

/// A counting condition's action: holds once `curNum` reaches the data's `Num`.
/// `characterContr` is the role at start.
template <class TAction, class TData>
class BattleConCountBase : public BattleConActionBase<TAction, TData> {
public:
    bool IsCanLauncher() override { return this->data && curNum >= this->data->Num; }
    void ResetCon() override { curNum = 0; }

    engine::Ref<CharacterContrBase> characterContr;
    int curNum = 0;
};

/// A condition's action that reads the battle afresh at each ask: nothing to listen to,
/// reset or undo.
template <class TAction, class TData>
class BattleConPollBase : public BattleConActionBase<TAction, TData> {
public:
    void ResetCon() override {}

protected:
    void RealizationElement() override {}
    void OnRecovery() override {}
};
