#pragma once
#include <memory>
#include <string>

#include "battle/behaviours/AniHooks.h"
#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"
#include "engine/anim/SkeletonPlayer.h"

class PlayOtherInsertCharacterAction;
/// Plays an animation over the current one, `PlayNum` times, then returns to the one it
/// interrupted (idle and walk resume by their own rules). When the character changes
/// animation itself meanwhile, the insert gives way.
struct PlayOtherInsertCharacterData
    : CharacterElementData<PlayOtherInsertCharacterData, PlayOtherInsertCharacterAction> {
    static constexpr const char* KindName = "PlayOtherInsertCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("AniName", self.AniName);
        io("PlayNum", self.PlayNum);
        io("Scale", self.Scale);
        io("IsPlayEndNext", self.IsPlayEndNext);
    }
    std::string AniName;
    int PlayNum = 1;
    float Scale = 1;
    bool IsPlayEndNext = true;
};

class PlayOtherInsertCharacterAction
    : public BehaviourElementAction<PlayOtherInsertCharacterAction, PlayOtherInsertCharacterData> {
public:
    /// Nothing at all once the character is gone.
    void StopAction(bool IsToNext) override;

    std::string nowAniName;
    bool isHaveAni = false;
    std::string oldAniName;
    float oldTimeScale = 1;
    bool oldIsLoop = false;
    /// The insert's entry; valid only while it is the current one of track 0.
    engine::TrackPlay* nowTrack = nullptr;
    bool isIdle = false, isWalk = false;
    int curPlayNum = 0;

protected:
    void RealizationElement() override;

private:
    void OnUpdate();
    void OnPlayEnd(engine::TrackPlay& entry);
    void PlayComplete(engine::TrackPlay& entry);
    void Complete();
    void OnChangeAni(int track, const std::string& name, bool loop, float speed);
    /// Back to the recorded animation; `speed` of the restored entry's player.
    void Restore(CharacterActionControl& c, float speed);
    void Unhook(CharacterActionControl& c);
    /// The insert's entry while it still plays on track 0.
    engine::TrackPlay* LiveTrack(const CharacterActionControl& c) const;

    std::shared_ptr<const AniHooks::ChangeFn> changeHook_;
    FrameHandler update_;
    engine::TrackPlay::Event::Handler loopEnd_, complete_;
};
