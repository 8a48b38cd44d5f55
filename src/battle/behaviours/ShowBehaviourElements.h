#pragma once
#include <string>

#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"
#include "data/battledata/BattleDataVector.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

// Elements that show things with the character: effects and objects, sounds and music,
// and whether its skeleton slots, widgets and parts are visible. A name or path that
// resolves to nothing is a designer's error: logged, and the element passes on.

class PlayVFXCharacterAction;
/// A particle effect at the character, following it (`IsFloor`) or left in the scene.
struct PlayVFXCharacterData : CharacterElementData<PlayVFXCharacterData, PlayVFXCharacterAction> {
    static constexpr const char* KindName = "PlayVFXCharacterData";
    static constexpr const char* NoVfxError = "策划！！！敌人特效路径没有资源：";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("VfxPath", self.VfxPath);
        io("OffsetPos", self.OffsetPos);
        io("OffsetAngle", self.OffsetAngle);
        io("Scale", self.Scale);
        io("HeightRota", self.HeightRota);
        io("IsFloor", self.IsFloor);
    }
    /// Authoring hook: drops a template-file extension from `VfxPath`.
    void OnChangePath();

    std::string VfxPath;
    engine::Vector3 OffsetPos;
    /// Euler degrees, in the world.
    engine::Vector3 OffsetAngle;
    float Scale = 1;
    /// Share of the character's height added to y.
    float HeightRota = 0.5f;
    bool IsFloor = false;
};
class PlayVFXCharacterAction : public BehaviourElementAction<PlayVFXCharacterAction, PlayVFXCharacterData> {
public:
    engine::Ref<engine::ParticleSystem> vfx;

protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    /// The effect still plays this use (not released or reused since).
    engine::ParticleSystem* Live() const;
    int use_ = 0;
};

class CreatePrefabCharacterAction;
/// An object from a template, attached to the character (`IsFloor`) or placed in the
/// battle scene; released when the element stops.
struct CreatePrefabCharacterData : CharacterElementData<CreatePrefabCharacterData, CreatePrefabCharacterAction> {
    static constexpr const char* KindName = "CreatePrefabCharacterData";
    static constexpr const char* NoPrefabError = "策划！！！敌人创建物体路径错误：";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("Path", self.Path);
        io("Pos", self.Pos);
        io("Angle", self.Angle);
        io("Scale", self.Scale);
        io("IsFloor", self.IsFloor);
        io("Parent", self.Parent);
    }
    /// Authoring hook: drops a template-file extension from `Path`.
    void OnChangePath();

    std::string Path;
    engine::Vector3 Pos;
    /// Euler degrees.
    engine::Vector3 Angle;
    float Scale = 1;
    bool IsFloor = false;
    /// Path of the parent below the character (or the scene root); empty for the root itself.
    std::string Parent;
};
class CreatePrefabCharacterAction
    : public BehaviourElementAction<CreatePrefabCharacterAction, CreatePrefabCharacterData> {
public:
    engine::Ref<engine::SceneObject> obj;

protected:
    void RealizationElement() override;
    void Withdraw() override;
};

class RemoveAllVfxCharacterAction;
/// Clears the effects hung under the character's effect root.
struct RemoveAllVfxCharacterData : CharacterElementData<RemoveAllVfxCharacterData, RemoveAllVfxCharacterAction> {
    static constexpr const char* KindName = "RemoveAllVfxCharacterData";
};
class RemoveAllVfxCharacterAction
    : public BehaviourOnceAction<RemoveAllVfxCharacterAction, RemoveAllVfxCharacterData> {
protected:
    void Act(CharacterActionControl& c) override { c.RemoveAllVfx(); }
};

class PlayAudioCharacterAction;
/// A sound effect; it ends with the element when it loops, with `IsEndStop`, or when
/// the battle is over.
struct PlayAudioCharacterData : CharacterElementData<PlayAudioCharacterData, PlayAudioCharacterAction> {
    static constexpr const char* KindName = "PlayAudioCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("AudioName", self.AudioName);
        io("Volume", self.Volume);
        io("IsLoop", self.IsLoop);
        io("IsParallel", self.IsParallel);
        io("IsEndStop", self.IsEndStop);
    }
    /// Authoring hook: drops ".mp3" (or ".wav") from `AudioName`.
    void OnChangePath();

    std::string AudioName;
    float Volume = 1;
    bool IsLoop = false;
    /// Sounds over others instead of taking their channel.
    bool IsParallel = true;
    bool IsEndStop = true;
};
class PlayAudioCharacterAction : public BehaviourElementAction<PlayAudioCharacterAction, PlayAudioCharacterData> {
protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    bool playing_ = false;
};

class PlayBGAudioCharacterAction;
/// Music of its own until the element stops; then the battle's music again.
struct PlayBGAudioCharacterData : CharacterElementData<PlayBGAudioCharacterData, PlayBGAudioCharacterAction> {
    static constexpr const char* KindName = "PlayBGAudioCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("BGAudioName", self.BGAudioName);
        io("Volume", self.Volume);
    }
    /// Authoring hook: drops ".mp3" (or ".wav") from `BGAudioName`.
    void OnChangePath();

    std::string BGAudioName;
    float Volume = 1;
};
class PlayBGAudioCharacterAction
    : public BehaviourElementAction<PlayBGAudioCharacterAction, PlayBGAudioCharacterData> {
protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    bool playing_ = false;
};

class ShowHideAniSlotCharacterAction;
/// Shows (alpha 1) or hides (alpha 0) a slot of the skeleton; kept after the element.
struct ShowHideAniSlotCharacterData
    : CharacterElementData<ShowHideAniSlotCharacterData, ShowHideAniSlotCharacterAction> {
    static constexpr const char* KindName = "ShowHideAniSlotCharacterData";
    static constexpr const char* NoSlotError = "策划！！！敌人骨骼没有插槽：";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("SlotName", self.SlotName);
        io("IsShow", self.IsShow);
    }
    std::string SlotName;
    bool IsShow = false;
};
class ShowHideAniSlotCharacterAction
    : public BehaviourOnceAction<ShowHideAniSlotCharacterAction, ShowHideAniSlotCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class ShowHideHPUICharacterAction;
/// Shows or hides the character's HP bar.
struct ShowHideHPUICharacterData : CharacterElementData<ShowHideHPUICharacterData, ShowHideHPUICharacterAction> {
    static constexpr const char* KindName = "ShowHideHPUICharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("IsShow", self.IsShow);
    }
    bool IsShow = false;
};
class ShowHideHPUICharacterAction
    : public BehaviourOnceAction<ShowHideHPUICharacterAction, ShowHideHPUICharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class ShowHideHurtUICharacterAction;
/// Shows or hides the character's damage numbers.
struct ShowHideHurtUICharacterData
    : CharacterElementData<ShowHideHurtUICharacterData, ShowHideHurtUICharacterAction> {
    static constexpr const char* KindName = "ShowHideHurtUICharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("IsShow", self.IsShow);
    }
    bool IsShow = false;
};
class ShowHideHurtUICharacterAction
    : public BehaviourOnceAction<ShowHideHurtUICharacterAction, ShowHideHurtUICharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class ShowHideObjCharacterAction;
/// Shows or hides an object below the character (or anywhere, `IsUseWorldPath`); kept.
struct ShowHideObjCharacterData : CharacterElementData<ShowHideObjCharacterData, ShowHideObjCharacterAction> {
    static constexpr const char* KindName = "ShowHideObjCharacterData";
    static constexpr const char* NoObjError = "策划！！！敌人预制下没有路径或者场景下没有路径";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("Path", self.Path);
        io("IsShow", self.IsShow);
        io("IsUseWorldPath", self.IsUseWorldPath);
    }
    std::string Path;
    bool IsShow = false;
    bool IsUseWorldPath = false;
};
class ShowHideObjCharacterAction : public BehaviourOnceAction<ShowHideObjCharacterAction, ShowHideObjCharacterData> {
public:
    engine::Ref<engine::SceneObject> obj;

protected:
    void Act(CharacterActionControl& c) override;
};
