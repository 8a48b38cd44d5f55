#pragma once
#include <memory>

#include "battle/buffs/BuffElementActionBase.h"

class ExComBattleTextTip;

class ShowBattleTipTextBuffAction;
/// A floating text tip with the buff's icon over the host, shown `Num` times (-1: until
/// the buff ends) every `Cd` seconds in slot `showWay`.
struct ShowBattleTipTextBuffData : BuffElementData<ShowBattleTipTextBuffData, ShowBattleTipTextBuffAction> {
    static constexpr const char* KindName = "ShowBattleTipTextBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("LangId", self.LangId);
        io("Num", self.Num);
        io("Cd", self.Cd);
        io("showWay", self.showWay);
    }
    int LangId = 0;
    int Num = 0;
    float Cd = 0;
    int showWay = 0;
};
/// With `Num` 1 it shows once and ends at once; otherwise it holds its list until it has
/// shown `Num` times.
class ShowBattleTipTextBuffAction : public BuffElementActionBase<ShowBattleTipTextBuffAction, ShowBattleTipTextBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
    /// One tick of the buff.
    void Update();
    void Show();

    /// The tip, taken on the first show and kept until the buff ends; the battle's end
    /// may destroy it first.
    std::weak_ptr<ExComBattleTextTip> exCom;
    int curNum = 0;
    float curTime = 0;

private:
    void Unhook();
    bool hooked = false;
    // One tip per use: a tip the battle destroyed is not taken again.
    bool taken = false;
};
