#pragma once
#include "battle/buffs/BuffHostAction.h"

// Buff elements that change the host's skill cool-downs: their lengths, rates and speed,
// and a chance to cut the max skill's cool-down as it starts. The three rate kinds grow
// with their level only when `UpRota` is 0 or below.

class NorSkillCDPercBuffAction;
/// Speeds up the normal skill's cool-down by `NorPrec` (scaled down by the equipment
/// reduction).
struct NorSkillCDPercBuffData : BuffElementData<NorSkillCDPercBuffData, NorSkillCDPercBuffAction> {
    static constexpr const char* KindName = "NorSkillCDPercBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("NorPrec", self.NorPrec);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float NorPrec = 0;
};
class NorSkillCDPercBuffAction : public BuffHostAction<NorSkillCDPercBuffAction, NorSkillCDPercBuffData> {
public:
    /// The rate this use added.
    float NorCDDel = 0;

protected:
    void Apply(CharacterContrBase& h) override;
    void Undo(CharacterContrBase& h) override;
};

class MaxSkillCDPercBuffAction;
/// Lengthens the max skill's cool-down by the fraction `BigPrec` (shortens it when negative).
struct MaxSkillCDPercBuffData : BuffElementData<MaxSkillCDPercBuffData, MaxSkillCDPercBuffAction> {
    static constexpr const char* KindName = "MaxSkillCDPercBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("BigPrec", self.BigPrec);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float BigPrec = 0;
};
class MaxSkillCDPercBuffAction : public BuffHostAction<MaxSkillCDPercBuffAction, MaxSkillCDPercBuffData> {
public:
    /// The seconds this use added.
    float MaxCDDel = 0;

protected:
    void Apply(CharacterContrBase& h) override;
    void Undo(CharacterContrBase& h) override { h.DelBigSkillCD(MaxCDDel); }
};

class OtherSkillCDPrecBuffAction;
/// Takes `Prec` off the cool-down rate of the host's other skills.
struct OtherSkillCDPrecBuffData : BuffElementData<OtherSkillCDPrecBuffData, OtherSkillCDPrecBuffAction> {
    static constexpr const char* KindName = "OtherSkillCDPrecBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("Prec", self.Prec);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float Prec = 0;
};
class OtherSkillCDPrecBuffAction : public BuffHostAction<OtherSkillCDPrecBuffAction, OtherSkillCDPrecBuffData> {
protected:
    void Apply(CharacterContrBase& h) override { h.DelOhterSkillCDPre(data->Prec); }
    void Undo(CharacterContrBase& h) override { h.DelOhterSkillCDPre(-data->Prec); }
};

class ChangeBigSkillCDSpeedBuffAction;
/// Runs the max skill's cool-down at `AddSpeed` (never below 0).
struct ChangeBigSkillCDSpeedBuffData
    : BuffElementData<ChangeBigSkillCDSpeedBuffData, ChangeBigSkillCDSpeedBuffAction> {
    static constexpr const char* KindName = "ChangeBigSkillCDSpeedBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("AddSpeed", self.AddSpeed);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float AddSpeed = 0;
};
class ChangeBigSkillCDSpeedBuffAction
    : public BuffHostAction<ChangeBigSkillCDSpeedBuffAction, ChangeBigSkillCDSpeedBuffData> {
public:
    /// The speed this use added.
    float add = 0;

protected:
    void Apply(CharacterContrBase& h) override;
    void Undo(CharacterContrBase& h) override { h.AddBigSkillCDSpeed(-add); }
};

class RomdonDelCDPreBuffAction;
/// With chance `Pro`, cuts `DelPre` of each max-skill cool-down that starts.
struct RomdonDelCDPreBuffData : BuffElementData<RomdonDelCDPreBuffData, RomdonDelCDPreBuffAction> {
    static constexpr const char* KindName = "RomdonDelCDPreBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("DelPre", self.DelPre);
        io("Pro", self.Pro);
    }
    void SetDataLevel(const BuffElementDataBase& database) override;
    float DelPre = 1;
    float Pro = 0;
};
class RomdonDelCDPreBuffAction : public BuffHostAction<RomdonDelCDPreBuffAction, RomdonDelCDPreBuffData> {
public:
    /// The seconds to take off a cool-down of `seconds` that starts now.
    float OnDelCD(float seconds) const;

protected:
    void Apply(CharacterContrBase& h) override;
    void Undo(CharacterContrBase& h) override { h.RemoveMaxCDDelCallBack(std::exchange(onDelCD, nullptr)); }

private:
    CharacterContrBase::MaxCDDelFilters::Callback onDelCD;
};
