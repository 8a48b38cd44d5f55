/*
 * Plays skeleton animations on numbered tracks and tells handlers what happens on them. Update
 * scales the frame time and passes it to Advance, which moves each track's clock and queues
 * notices for events and completions. Handlers run only from Deliver, after the tracks have moved
 * or been changed. A handler may call back into the player, and the notices this raises join the
 * queue already being emptied. Initialize must have succeeded before Advance does anything.
 */
#include "engine/anim/SkeletonPlayer.h"

#include <cmath>
#include <utility>

#include "engine/anim/LapTime.h"
#include "engine/assets/Material.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

Material* SkeletonPlayer::material() {
    if (!material_) material_ = Material::Create(nullptr);
    return material_.get();
}

// Builds a new material with the shader and properties of the given one, so changes made through
// material() go to the player's own. Null drops it, and the next material() call creates a fresh
// one.
void SkeletonPlayer::SetMaterial(const Material* m) {
    if (!m) {
        material_ = nullptr;
        return;
    }
    Material* own = Material::Create(m->shader());
    own->CopyProperties(*m);
    material_ = own;
}
namespace {

// Far more than the game uses; bounds a bad index from data.
constexpr int kMaxTracks = 16;
// How many fired events a player remembers for `firedEvents`.
constexpr std::size_t kFiredKept = 64;
// Entries a player keeps for reuse; one is plenty unless handlers hold on to them.
constexpr std::size_t kSpareEntriesKept = 4;

}  // namespace

void SkeletonPlayer::Initialize(bool overwrite) {
    if (valid_ && !overwrite) return;
    if (!skeletonData) return;
    tracks_.clear();
    pending_.clear();
    // An index into the list just cleared: a leftover value would make Deliver pass over the
    // notices queued next.
    delivered_ = 0;
    skin_.clear();
    slotColors_.clear();
    for (const auto& slot : skeletonData->slots) slotColors_.push_back(slot.color);
    valid_ = true;
    if (!startingAnimation.empty() && HasAnimation(startingAnimation)) SetAnimation(0, startingAnimation, startingLoop);
}

// Handlers hear interrupt and end for the replaced entry, then start for the new one. These run
// before the return unless the call comes from inside a handler, so a start handler added to the
// returned entry is normally too late. A handler may also replace the entry again, so the one
// returned need not be current any more.
TrackPlay* SkeletonPlayer::SetAnimation(int track, const std::string& name, bool loop) {
    const SkeletonData::Animation* anim = skeletonData ? skeletonData->FindAnimation(name) : nullptr;
    if (!anim || track < 0 || track >= kMaxTracks) {
        Console::LogWarning("SkeletonPlayer.SetAnimation: no animation \"" + name + "\" on track " +
                            std::to_string(track));
        return nullptr;
    }
    // Skipped tracks stay null: setting track 2 first leaves 0 and 1 empty, so code that reads a
    // track has to check its entry.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    // Taken before the old entry is given up, so the two can never be the same object.
    std::shared_ptr<TrackPlay> entry = TakeEntry();
    entry->animationName = name;
    entry->loop = loop;
    entry->duration = anim->duration;
    entry->animation_ = anim;
    if (auto old = std::exchange(tracks_[track], entry)) {
        Queue(Notice::Interrupt, old);
        Queue(Notice::End, old);
        GiveUp(std::move(old));
    }
    Queue(Notice::Start, entry);
    Deliver();
    return entry.get();
}

std::shared_ptr<TrackPlay> SkeletonPlayer::TakeEntry() {
    for (auto i = spareEntries_.size(); i-- > 0;) {
        // A count above 1 means that a queued notice or some other holder still refers to the
        // entry, and reusing it would change it under them.
        if (spareEntries_[i].use_count() > 1) continue;
        std::shared_ptr<TrackPlay> entry = std::move(spareEntries_[i]);
        spareEntries_.erase(spareEntries_.begin() + static_cast<std::ptrdiff_t>(i));
        // Name, duration and animation keep their old values here, because SetAnimation sets them
        // for every entry it takes.
        entry->loop = false;
        entry->timeScale = 1;
        entry->trackTime = 0;
        entry->finished_ = false;
        entry->laps_ = 0;
        // Without this, handlers added for the earlier animation would fire for the new one.
        for (TrackPlay::Event* event : {&entry->start, &entry->interrupt, &entry->complete, &entry->end})
            event->Clear();
        return entry;
    }
    return std::make_shared<TrackPlay>();
}

void SkeletonPlayer::GiveUp(std::shared_ptr<TrackPlay> entry) {
    if (spareEntries_.capacity() == 0) spareEntries_.reserve(kSpareEntriesKept);
    // With four spares kept, the oldest makes room; it is freed only when its last holder lets go.
    if (spareEntries_.size() >= kSpareEntriesKept) spareEntries_.erase(spareEntries_.begin());
    spareEntries_.push_back(std::move(entry));
}

TrackPlay* SkeletonPlayer::GetCurrent(int track) const {
    return track >= 0 && track < TrackCount() ? tracks_[track].get() : nullptr;
}

std::string SkeletonPlayer::CurrentName() const {
    const TrackPlay* entry = GetCurrent(0);
    return entry ? entry->animationName : std::string();
}

bool SkeletonPlayer::HasAnimation(const std::string& name) const {
    return skeletonData && skeletonData->FindAnimation(name);
}

bool SkeletonPlayer::SetSkin(const std::string& name) {
    if (!HasSkin(name)) return false;
    skin_ = name;
    // Choosing a skin also undoes the color changes made through SlotColor.
    for (std::size_t i = 0; i < slotColors_.size(); ++i) slotColors_[i] = skeletonData->slots[i].color;
    return true;
}

bool SkeletonPlayer::HasSkin(const std::string& name) const { return skeletonData && skeletonData->HasSkin(name); }

// The pointer leads into slotColors_, so it must not be kept across an Initialize that rebuilds
// the list.
Color* SkeletonPlayer::SlotColor(const std::string& name) {
    if (!skeletonData) return nullptr;
    for (std::size_t i = 0; i < skeletonData->slots.size() && i < slotColors_.size(); ++i)
        if (skeletonData->slots[i].name == name) return &slotColors_[i];
    return nullptr;
}

std::optional<Vector3> SkeletonPlayer::BoneWorldPosition(const std::string& name) const {
    const SkeletonData::Bone* bone = skeletonData ? skeletonData->FindBone(name) : nullptr;
    if (!bone) return std::nullopt;
    // Setup positions are relative to the parent bone.
    Vector3 local = bone->setupPosition;
    // Adds the setup positions up to the root, whose parent is -1: a bone at (0, 1) under a root
    // at (2, 0) gives (2, 1) before the object's transform. The animation being played has no part
    // in the result.
    for (int p = bone->parent; p >= 0; p = skeletonData->bones[p].parent)
        local = local + skeletonData->bones[p].setupPosition;
    return transform()->TransformPoint(local);
}

void SkeletonPlayer::Update() {
    Advance((useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale);
}

void SkeletonPlayer::Advance(float seconds) {
    // The negated comparison stops zero, negative and NaN steps alike, so a time scale of 0 or
    // less holds the tracks still.
    if (!valid_ || !(seconds > 0)) return;
    // Moving a track only queues its events: no handler runs, and no track changes,
    // before they are delivered after the last track.
    for (const auto& entry : tracks_)
        if (entry) AdvanceTrack(entry, seconds);
    // Most steps raise nothing.
    if (delivered_ < pending_.size()) Deliver();
}

void SkeletonPlayer::AdvanceTrack(const std::shared_ptr<TrackPlay>& entry, float seconds) {
    if (entry->finished_) return;
    const float step = seconds * entry->timeScale;
    if (!(step > 0)) return;
    const float d = entry->duration;
    const float from = entry->trackTime;
    const float to = from + step;
    // On a looping entry this total keeps growing from lap to lap, and the place within the lap is
    // worked out from it.
    entry->trackTime = to;
    // A loop of zero length comes this way too, as it has no lap to divide by; it completes once
    // per step and is never marked finished.
    if (!entry->loop || d <= 0) {
        if (to < d) {
            QueueEvents(entry, from, to, false);
            return;
        }
        // The end is included here because a play that does not loop has no later step to catch an
        // event lying exactly at its duration.
        QueueEvents(entry, from, d, true);
        entry->finished_ = !entry->loop;
        Queue(Notice::Complete, entry);
        return;
    }
    float local = LapTime(from, d, entry->laps_);
    // With d = 1, a step of 0.5 from 0.75 queues the events in [0.75, 1), then the completion,
    // then the events in [0, 0.25). A step of 5 from 0 queues two completions and stops, though
    // trackTime still moves on by 5.
    float left = step;
    // A long step completes at most twice: no frame stands for many loops.
    for (int laps = 0; left > 0 && laps < 2; ++laps) {
        if (local + left < d) {
            QueueEvents(entry, local, local + left, false);
            return;
        }
        QueueEvents(entry, local, d, false);
        Queue(Notice::Complete, entry);
        left -= d - local;
        local = 0;
        // Keeps the count in line with the lap just begun, so the next LapTime call can do without
        // its division. After a step of many laps the count is stale, and LapTime finds it anew.
        entry->laps_ += 1;
    }
}

void SkeletonPlayer::QueueEvents(const std::shared_ptr<TrackPlay>& entry, float from, float to, bool inclusiveEnd) {
    for (const auto& ev : entry->animation_->events) {
        // Leaving out the end keeps neighboring steps from firing an event twice: one at 0.5 is
        // skipped in [0.25, 0.5) and queued in [0.5, 0.75).
        if (ev.time < from || ev.time > to || (!inclusiveEnd && ev.time == to)) continue;
        Queue(Notice::Event, entry, ev.name);
    }
}

void SkeletonPlayer::FireEvent(const std::string& name, int track) {
    TrackPlay* entry = GetCurrent(track);
    if (!entry) return;
    Queue(Notice::Event, tracks_[track], name);
    Deliver();
}

void SkeletonPlayer::CompleteNow(int track) {
    TrackPlay* entry = GetCurrent(track);
    if (!entry) return;
    auto held = tracks_[track];
    // Later steps then skip the entry, so it does not complete a second time by itself. A looping
    // entry gets one extra completion and plays on, and trackTime stays as it is in both cases.
    if (!held->loop) held->finished_ = true;
    Queue(Notice::Complete, held);
    Deliver();
}

void SkeletonPlayer::Queue(Notice notice, const std::shared_ptr<TrackPlay>& entry, const std::string& event) {
    // The notice shares ownership of its entry, so an entry that has been replaced lives at least
    // until its end has been delivered.
    pending_.push_back({notice, entry, event});
}

void SkeletonPlayer::Notify(const Pending& p) {
    TrackPlay& entry = *p.entry;
    switch (p.notice) {
        case Notice::Start: entry.start.Invoke(entry); break;
        case Notice::Interrupt: entry.interrupt.Invoke(entry); break;
        case Notice::End: entry.end.Invoke(entry); break;
        case Notice::Complete: entry.complete.Invoke(entry); break;
        case Notice::Event:
            // The latest events only: a battle's players fire one every few frames for as
            // long as they live.
            if (fired_.size() >= kFiredKept) fired_.erase(fired_.begin(), fired_.begin() + kFiredKept / 2);
            // When 64 names are held, the oldest 32 go in one cut, so the shifting happens once in
            // 32 events. The name is stored before the handlers run, so they find their own event
            // in the list.
            fired_.push_back(p.event);
            onEvent.Invoke(entry, p.event);
            break;
    }
}

void SkeletonPlayer::Deliver() {
    // A call from inside a handler returns at once and leaves its notices to the outer loop. If a
    // complete handler calls SetAnimation, the interrupt, end and start go out after that handler
    // returns.
    if (delivering_) return;
    delivering_ = true;
    // A throwing handler must not leave the player deaf for good, nor its notice queued.
    struct Reset {
        SkeletonPlayer& player;
        // Only the notices already taken are erased. After a normal run that is all of them; after
        // a throw the rest stay queued, and the next Deliver starts with them.
        ~Reset() {
            player.delivering_ = false;
            auto& list = player.pending_;
            list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(player.delivered_));
            player.delivered_ = 0;
        }
    } reset{*this};
    // The index moves on before the handler is called, so a notice whose handler throws counts as
    // delivered and is not repeated.
    while (delivered_ < pending_.size()) {
        // Moved out: a handler may queue more, which can move the list.
        const Pending p = std::move(pending_[delivered_++]);
        Notify(p);
    }
}

}  // namespace engine
