#pragma once
#include <memory>
#include <string>

#include "battle/behaviours/AniPlayFields.h"
#include "battle/buffs/BuffDataColor.h"
#include "battle/buffs/BuffHostAction.h"
#include "data/battledata/BattleDataVector.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// Buff elements that change how the host looks: animation speed, idle and walk
// animations, skin, tint, a hanging effect, a one-off or looping animation and its skill
// button's icon.

class ChangeAniScaleBuffAction;
/// Adds `ChangeScaleValue` to the host's animation speed and `ChangeScalePre` to its rate.
struct ChangeAniScaleBuffData : BuffElementData<ChangeAniScaleBuffData, ChangeAniScaleBuffAction> {
    static constexpr const char* KindName = "ChangeAniScaleBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("ChangeScaleValue", self.ChangeScaleValue);
        io("ChangeScalePre", self.ChangeScalePre);
    }
    float ChangeScaleValue = 0;
    float ChangeScalePre = 0;
};
class ChangeAniScaleBuffAction : public BuffHostAction<ChangeAniScaleBuffAction, ChangeAniScaleBuffData> {
protected:
    void Apply(CharacterContrBase& h) override {
        h.ChangeAniScale(data->ChangeScaleValue);
        h.ChangeAniScalePre(data->ChangeScalePre);
    }
    void Undo(CharacterContrBase& h) override {
        h.ChangeAniScale(-data->ChangeScaleValue);
        h.ChangeAniScalePre(-data->ChangeScalePre);
    }
};

/// The fields of the idle and walk animation kinds.
template <class TData, class TAction>
struct ChangeFromAniBuffData : BuffElementData<TData, TAction> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("AniName", self.AniName);
        io("IsPlayNow", self.IsPlayNow);
        io("IsEndPlayDefult", self.IsEndPlayDefult);
    }
    std::string AniName;
    bool IsPlayNow = false;
    /// The host goes back to its default animation when the buff ends.
    bool IsEndPlayDefult = false;
};

/// Puts `AniName` in one of the host's animation slots (`Change`) while the buff runs
/// and, with `IsEndPlayDefult`, the slot's default (`Default`) back when it ends.
template <class TAction, class TData, void (CharacterContrBase::*Change)(const std::string&, bool),
          std::string CharacterContrBase::*Default>
class ChangeFromAniBuffAction : public BuffHostAction<TAction, TData> {
protected:
    void Apply(CharacterContrBase& h) override { (h.*Change)(this->data->AniName, this->data->IsPlayNow); }
    void Undo(CharacterContrBase& h) override {
        if (this->data->IsEndPlayDefult) (h.*Change)(h.*Default, this->data->IsPlayNow);
    }
};

class ChangeFromIdleAniBuffAction;
/// The host stands with `AniName`.
struct ChangeFromIdleAniBuffData : ChangeFromAniBuffData<ChangeFromIdleAniBuffData, ChangeFromIdleAniBuffAction> {
    static constexpr const char* KindName = "ChangeFromIdleAniBuffData";
};
class ChangeFromIdleAniBuffAction
    : public ChangeFromAniBuffAction<ChangeFromIdleAniBuffAction, ChangeFromIdleAniBuffData,
                                     &CharacterContrBase::ChangeIdleAni, &CharacterContrBase::DefaultIdleAni> {};

class ChangeFromWalkAniBuffAction;
/// The host walks with `AniName`.
struct ChangeFromWalkAniBuffData : ChangeFromAniBuffData<ChangeFromWalkAniBuffData, ChangeFromWalkAniBuffAction> {
    static constexpr const char* KindName = "ChangeFromWalkAniBuffData";
};
class ChangeFromWalkAniBuffAction
    : public ChangeFromAniBuffAction<ChangeFromWalkAniBuffAction, ChangeFromWalkAniBuffData,
                                     &CharacterContrBase::ChangeWalkAni, &CharacterContrBase::DefaultWalkAni> {};

class ChangePrefabColorBuffAction;
/// Tints the host's skeleton with `ChangeColor`, for good.
struct ChangePrefabColorBuffData : BuffElementData<ChangePrefabColorBuffData, ChangePrefabColorBuffAction> {
    static constexpr const char* KindName = "ChangePrefabColorBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("ChangeColor", self.ChangeColor);
    }
    engine::Color ChangeColor{0, 0, 0, 1};
};
class ChangePrefabColorBuffAction : public BuffHostAction<ChangePrefabColorBuffAction, ChangePrefabColorBuffData> {
protected:
    void Apply(CharacterContrBase& h) override {
        if (engine::SkeletonPlayer* sk = h.SkAni()) sk->color = data->ChangeColor;
    }
};

class ChangeSkillIconStateBuffAction;
/// Shows the state icon `IconStatePath` on the host's skill button while the buff runs.
struct ChangeSkillIconStateBuffData : BuffElementData<ChangeSkillIconStateBuffData, ChangeSkillIconStateBuffAction> {
    static constexpr const char* KindName = "ChangeSkillIconStateBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("IconStatePath", self.IconStatePath);
    }
    /// Template path of the icon.
    std::string IconStatePath;
};
class ChangeSkillIconStateBuffAction
    : public BuffHostAction<ChangeSkillIconStateBuffAction, ChangeSkillIconStateBuffData> {
protected:
    void Apply(CharacterContrBase& h) override { Raise(h, true); }
    void Undo(CharacterContrBase& h) override { Raise(h, false); }

private:
    void Raise(CharacterContrBase& h, bool show) {
        h.BroadcastListening(CharacterEventTP::ChangeSkillIconState, {h.ID, data->IconStatePath, show});
    }
};

class ChangeSkinBuffAction;
/// Dresses the host in `SkinName`.
struct ChangeSkinBuffData : BuffElementData<ChangeSkinBuffData, ChangeSkinBuffAction> {
    static constexpr const char* KindName = "ChangeSkinBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("SkinName", self.SkinName);
        io("IsEndPlayDefult", self.IsEndPlayDefult);
    }
    std::string SkinName;
    /// The host goes back to its default skin when the buff ends.
    bool IsEndPlayDefult = false;
};
class ChangeSkinBuffAction : public BuffHostAction<ChangeSkinBuffAction, ChangeSkinBuffData> {
protected:
    void Apply(CharacterContrBase& h) override { h.ChangeAniSkin(data->SkinName); }
    void Undo(CharacterContrBase& h) override {
        if (data->IsEndPlayDefult) h.ChangeAniSkin(h.DefaultSkinName);
    }
};

class CreateVfxOfHangBuffAction;
/// Hangs the effect `VfxPath` on the host's effect root, `HeightRota` of its height up.
struct CreateVfxOfHangBuffData : BuffElementData<CreateVfxOfHangBuffData, CreateVfxOfHangBuffAction> {
    static constexpr const char* KindName = "CreateVfxOfHangBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io("VfxPath", self.VfxPath);
        io("OffsetPos", self.OffsetPos);
        io("OffsetAngle", self.OffsetAngle);
        io("Scale", self.Scale);
        io("HeightRota", self.HeightRota);
    }
    std::string VfxPath;
    engine::Vector3 OffsetPos;
    /// Euler angles in degrees.
    engine::Vector3 OffsetAngle;
    float Scale = 1;
    float HeightRota = 0.5f;
};
/// A looping effect is handed back when the buff ends; a one-off plays on to its end, and
/// is handed back then if it has already stopped.
class CreateVfxOfHangBuffAction : public BuffHostAction<CreateVfxOfHangBuffAction, CreateVfxOfHangBuffData> {
public:
    engine::Ref<engine::ParticleSystem> vfx;

protected:
    void Apply(CharacterContrBase& h) override;
    void Undo(CharacterContrBase& h) override;

private:
    engine::Ref<engine::SceneObject> vfxObject;
};

class PlayAniOfHangBuffAction;
/// Plays `AniName` on the host, blocking its walk and idle while it plays when `IsStop`;
/// with `IsPlayEndNext` a one-off animation holds the list until it completes.
struct PlayAniOfHangBuffData : BuffElementData<PlayAniOfHangBuffData, PlayAniOfHangBuffAction>, AniPlayFields {
    static constexpr const char* KindName = "PlayAniOfHangBuffData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        AniFields(self, io);
    }
};
class PlayAniOfHangBuffAction : public BuffElementActionBase<PlayAniOfHangBuffAction, PlayAniOfHangBuffData> {
public:
    void RealizationElement() override;
    void OnRecovery() override;
    /// The animation completed (or another one took its place).
    void PlayEnd();

    bool isEnd = false;

private:
    engine::Ref<CharacterContrBase> host;
    // The completion handed to the host acts only while this is held: dropping it takes
    // the handler back, since the host keeps a single completion.
    std::shared_ptr<int> completion;
};
