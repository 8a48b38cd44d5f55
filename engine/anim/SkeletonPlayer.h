#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {

class Material;

/// One animation playing on one track of a skeleton. Owned by its player; hold it only
/// until the next `SetAnimation` on its track (the player reuses it after that).
class TrackPlay {
public:
    using Event = Delegate<void(TrackPlay&)>;

    std::string animationName;
    bool loop = false;
    float timeScale = 1;
    /// Seconds played, loops included.
    float trackTime = 0;
    float duration = 0;
    Event start, interrupt, complete, end;

private:
    friend class SkeletonPlayer;
    const SkeletonData::Animation* animation_ = nullptr;
    bool finished_ = false;
    // Whole laps in `trackTime` at the last step, for `LapTime`.
    double laps_ = 0;
};

/// Plays a skeleton's animations on tracks, driven by the frame loop: scaled time ×
/// `timeScale` × the entry's scale, or unscaled time when asked. Headless: bones stand
/// in their setup pose, so a bone's world position is its setup position through the
/// object's transform (whose local scale mirrors the skeleton).
///
/// Events raised while a handler of this player runs are delivered after it returns,
/// in order, so a handler may chain the next animation.
class SkeletonPlayer : public Behaviour {
public:
    std::shared_ptr<const SkeletonData> skeletonData;
    /// Played on track 0 by `Initialize`; empty plays nothing.
    std::string startingAnimation = "idle";
    bool startingLoop = true;
    float timeScale = 1;
    bool useUnscaledTime = false;
    Color color{1, 1, 1, 1};
    /// (entry, event name) when an animation event's time is passed.
    Delegate<void(TrackPlay&, const std::string&)> onEvent;

    /// The renderer's material, this player's own: made empty on first use, so values set
    /// on it ("_LerpValue") reach no other model.
    Material* material();
    /// Draws with a copy of `m`'s values, so the shared asset stays as it is; null drops it.
    void SetMaterial(const Material* m);

    /// Builds the pose and plays the starting animation; nothing when already valid
    /// unless `overwrite`, nothing without data.
    void Initialize(bool overwrite);
    bool valid() const { return valid_; }

    /// Null, with a warning, for an animation the data lacks or a bad track. A busy
    /// track's entry gets interrupt and end, the new one start, during the call.
    TrackPlay* SetAnimation(int track, const std::string& name, bool loop);
    TrackPlay* GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }
    /// The animation on track 0, empty when none.
    std::string CurrentName() const;
    bool HasAnimation(const std::string& name) const;

    /// Sets the skin and resets the slots to their setup colours; false, skin unchanged,
    /// when the data has no such skin.
    bool SetSkin(const std::string& name);
    const std::string& skin() const { return skin_; }
    bool HasSkin(const std::string& name) const;
    /// A slot's current colour, null when missing.
    Color* SlotColor(const std::string& name);
    /// A bone's position in the world, empty when missing.
    std::optional<Vector3> BoneWorldPosition(const std::string& name) const;

    /// Moves every track on by `seconds` of the player's time.
    void Advance(float seconds);

    // Test hooks.
    void FireEvent(const std::string& name, int track = 0);
    void CompleteNow(int track);
    const std::vector<std::string>& firedEvents() const { return fired_; }

protected:
    void Awake() override { Initialize(false); }
    void Update() override;

private:
    void AdvanceTrack(const std::shared_ptr<TrackPlay>& entry, float seconds);
    void QueueEvents(const std::shared_ptr<TrackPlay>& entry, float from, float to, bool inclusiveEnd);
    /// What a delivery calls on its entry.
    enum class Notice { Start, Interrupt, End, Complete, Event };
    struct Pending {
        Notice notice;
        std::shared_ptr<TrackPlay> entry;
        std::string event;
    };
    void Queue(Notice notice, const std::shared_ptr<TrackPlay>& entry, const std::string& event = {});
    /// A cleared entry: the latest one given up that no notice holds any more, or a new one.
    std::shared_ptr<TrackPlay> TakeEntry();
    void GiveUp(std::shared_ptr<TrackPlay> entry);
    void Deliver();
    void Notify(const Pending& p);

    bool valid_ = false;
    Ref<Material> material_;
    std::string skin_;
    std::vector<Color> slotColors_;
    std::vector<std::shared_ptr<TrackPlay>> tracks_;
    // Entries replaced on their track, kept for reuse: a battle's characters change
    // animation every few frames.
    std::vector<std::shared_ptr<TrackPlay>> spareEntries_;
    // Notices in the order raised, from `delivered_` on; kept as plain records with the
    // list's room reused, since every looping track raises one each lap.
    std::vector<Pending> pending_;
    std::size_t delivered_ = 0;
    bool delivering_ = false;
    std::vector<std::string> fired_;
};

/// The same player inside a canvas (role models on screens).
class UiSkeletonPlayer : public SkeletonPlayer {};

}  // namespace engine
