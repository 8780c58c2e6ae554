// The skeletal-animation stand-in: plays named animations of a SkeletonData on tracks,
// raises their start, event, complete and end notifications with exact timing, and holds
// what the renderer needs to draw a placeholder figure (animation, time, skin, scale,
// attachments). Nothing is blended: a new animation replaces the old one at once (mix
// durations are kept for the API's sake only).
//
// Per track, each animation step:
//   - the current entry's delay is used up first, then its time advances by
//     dt * component time scale * entry time scale;
//   - event keys passed run in time order, once per loop; at each loop's end of a looping
//     entry, and at the end of a non-looping one, "complete" runs (after that loop's events);
//     a non-looping entry then holds its last frame and stays the current animation;
//   - a queued entry starts once the current entry's time reaches the queued entry's delay
//     ("end" for the old entry, "start" for the new one), with the time left over.
// Notifications go first to the entry's own listeners, then to the component's. They are
// delivered after the step (and at once after SetAnimation); a listener may set or add
// animations, which take their first step on the next frame.
#pragma once

#include "engine/anim/AnimationModule.h"
#include "engine/anim/SkeletonData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SkeletonEvent {
    std::string name;
    float time = 0; // seconds into the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const SkeletonEventData* data = nullptr; // the declared event (same object as findEvent)
};

namespace detail {
struct TrackEntryState;
}

// A handle to one animation on a track (what SetAnimation and AddAnimation return). Safe to
// keep after the entry ended: it then reads as ended and its setters do nothing harmful.
class TrackEntry {
public:
    TrackEntry() = default;
    bool valid() const { return static_cast<bool>(state_); }
    explicit operator bool() const { return valid(); }

    const std::string& animationName() const;
    int trackIndex() const;
    bool loop() const;
    float delay() const;
    float trackTime() const;     // seconds since it started, delay excluded
    float animationTime() const; // position within the animation (wraps when looping)
    float duration() const;
    float timeScale() const;
    void setTimeScale(float scale);
    bool isComplete() const; // reached its end at least once
    bool isEnded() const;    // replaced or cleared

    using Listener = std::function<void(const TrackEntry&)>;
    using EventListener = std::function<void(const TrackEntry&, const SkeletonEvent&)>;
    TrackEntry& onStart(Listener fn);
    TrackEntry& onComplete(Listener fn);
    TrackEntry& onEnd(Listener fn);
    TrackEntry& onEvent(EventListener fn);

    bool operator==(const TrackEntry& o) const { return state_ == o.state_; }

private:
    friend class SkeletonAnimation;
    explicit TrackEntry(std::shared_ptr<detail::TrackEntryState> s)
        : state_(std::move(s)) {}
    std::shared_ptr<detail::TrackEntryState> state_;
};

// What a renderer draws for one track.
struct SkeletonPose {
    std::string animation; // empty when the track plays nothing
    float time = 0;        // seconds within the animation
    float duration = 0;
    float progress = 0; // time / duration, 0..1
    bool loop = false;
};

class SkeletonAnimation final : public AnimatedComponent {
    ENGINE_COMPONENT(SkeletonAnimation)
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
        : data_(std::move(data)) {}
    SkeletonAnimation(const SkeletonAnimation& other);
    ~SkeletonAnimation() override;

    // New data clears every track; once awake, the starting skin and animation apply again.
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeletonData() const { return data_.get(); }
    bool isValid() const { return static_cast<bool>(data_); }

    // The scene's settings, applied when the component wakes (or gets new data).
    void setStartingAnimation(std::string name, bool loop) {
        startingAnimation_ = std::move(name);
        startingLoop_ = loop;
    }
    void setStartingSkin(std::string skin) { startingSkin_ = std::move(skin); }

    // Replaces whatever plays on `track` (and its queue) with `name`, from its start.
    // An unknown name is logged and returns an empty entry; the track is left as it was.
    TrackEntry SetAnimation(int track, const std::string& name, bool loop);
    // Queues `name` after the last entry of `track`. `delay` > 0: seconds after that entry
    // starts; `delay` <= 0: when that entry ends (its next loop end if it loops) plus `delay`.
    // On an empty track it starts now, `delay` seconds later.
    TrackEntry AddAnimation(int track, const std::string& name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry current(int track = 0) const;
    // The animation playing on `track`, or "" when none.
    std::string currentAnimationName(int track = 0) const;
    SkeletonPose pose(int track = 0) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Changes the skin; an unknown skin is logged, returns false and keeps the current one.
    bool SetSkin(const std::string& skin);
    const std::string& skinName() const { return skin_; }
    // Back to the figure's rest pose: with no bones it only marks the figure for redrawing.
    void setToSetupPose() { ++poseVersion_; }
    uint32_t poseVersion() const { return poseVersion_; }

    // Which attachment a slot shows ("" hides it); unknown slots are logged and ignored.
    void setAttachment(const std::string& slot, const std::string& attachment);
    std::string attachment(const std::string& slot) const;
    const std::map<std::string, std::string>& attachments() const { return attachments_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    bool unscaledTime() const { return unscaled_; }
    void setUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    float defaultMix() const { return defaultMix_; }
    void setDefaultMix(float seconds) { defaultMix_ = seconds; }
    // The figure's own scale (-1 on x faces it the other way).
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float x, float y) {
        scaleX_ = x;
        scaleY_ = y;
    }

    // Listeners for every track; the returned id removes one.
    using Listener = TrackEntry::Listener;
    using EventListener = TrackEntry::EventListener;
    int addStartListener(Listener fn);
    int addCompleteListener(Listener fn);
    int addEndListener(Listener fn);
    int addEventListener(EventListener fn);
    void removeListener(int id);

    // Advances every track by `seconds` of figure time now (scaled by the time scales).
    void step(float seconds);
    void animate(float scaledSeconds, float unscaledSeconds) override;

protected:
    void Awake() override;

private:
    enum class Note { Start, Event, Complete, End };
    struct Pending {
        Note note;
        std::shared_ptr<detail::TrackEntryState> entry;
        SkeletonEvent event;
    };
    struct Track {
        std::shared_ptr<detail::TrackEntryState> current;
        std::vector<std::shared_ptr<detail::TrackEntryState>> queue;
    };
    struct ListenerSlot {
        int id;
        Note note;
        Listener fn;
        EventListener eventFn;
    };

    std::shared_ptr<detail::TrackEntryState> makeEntry(int track, const SkeletonAnimationData& a, bool loop);
    Track& track(int index);
    void endEntry(const std::shared_ptr<detail::TrackEntryState>& entry);
    void startEntry(Track& t, std::shared_ptr<detail::TrackEntryState> entry);
    void advanceTrack(Track& t, double seconds, int depth);
    void raiseEvents(const std::shared_ptr<detail::TrackEntryState>& e, double from, double to);
    void post(Note note, const std::shared_ptr<detail::TrackEntryState>& entry, SkeletonEvent event = {});
    void drain();
    void deliver(const Pending& p);
    void applyStartingSettings();
    const SkeletonAnimationData* findAnimation(const std::string& name, const char* call);
    std::string who() const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<Pending> pending_;
    bool draining_ = false;
    std::vector<ListenerSlot> listeners_;
    int nextListenerId_ = 1;
    std::string startingAnimation_;
    bool startingLoop_ = true;
    std::string startingSkin_;
    std::string skin_ = "default";
    std::map<std::string, std::string> attachments_;
    float timeScale_ = 1;
    bool unscaled_ = false;
    float defaultMix_ = 0.2f;
    float scaleX_ = 1, scaleY_ = 1;
    uint32_t poseVersion_ = 0;
    bool awake_ = false;
};

} // namespace engine
