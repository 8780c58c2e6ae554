/*
 * Plays animations on numbered tracks, turning elapsed time into entry changes and into start,
 * event, complete and end notes. A step walks the tracks: advanceTrack moves the current entry's
 * time, has raiseEvents post what was passed and hands leftover time to the next queued entry.
 * Notes gather in pending_ while tracks change, and drain delivers them once the change is done,
 * so listeners may call back into the component. Handles share the entry state with the track and
 * stay readable after the entry has ended.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace detail {
struct TrackEntryState {
    std::shared_ptr<const SkeletonData> data; // keeps `animation` alive
    const SkeletonAnimationData* animation = nullptr;
    int track = 0;
    bool loop = false;
    // Means two things. While queued, it is the track time of the entry before it at which this
    // one starts; once current, it is the wait left before its own time runs. advanceTrack zeroes
    // it on the switch so the first meaning does not leak into the second.
    double delay = 0;
    double trackTime = 0;
    float timeScale = 1;
    // Starts below 0 so that a key at time 0 still counts as new on the first advance.
    double eventsDoneTo = -1; // event keys up to this track time have been raised
    long loopsCompleted = 0;
    bool complete = false;
    bool ended = false;
    TrackEntry::Listener onStart, onComplete, onEnd;
    TrackEntry::EventListener onEvent;
};
} // namespace detail

namespace {
// A chain of zero-length queued animations must not spin one step forever.
constexpr int kMaxEntriesPerStep = 8;
// Events of at most this many loops are raised in one step; more means a far too long frame.
constexpr long kMaxLoopsPerStep = 64;
const std::string kNone;
} // namespace

// --- TrackEntry

const std::string& TrackEntry::animationName() const {
    return state_ ? state_->animation->name : kNone;
}
int TrackEntry::trackIndex() const {
    return state_ ? state_->track : -1;
}
bool TrackEntry::loop() const {
    return state_ && state_->loop;
}
float TrackEntry::delay() const {
    return state_ ? static_cast<float>(state_->delay) : 0.0f;
}
float TrackEntry::trackTime() const {
    return state_ ? static_cast<float>(state_->trackTime) : 0.0f;
}
float TrackEntry::duration() const {
    return state_ ? state_->animation->duration : 0.0f;
}
// With a duration of 2, a looping entry at track time 4.5 reads 0.5 and at 4 reads 2; without
// looping, anything past 2 reads 2. A duration of 0 returns early, since fmod by 0 gives NaN.
float TrackEntry::animationTime() const {
    if (!state_) return 0;
    double d = state_->animation->duration;
    if (d <= 0) return 0;
    if (!state_->loop) return static_cast<float>(std::min(state_->trackTime, d));
    double t = std::fmod(state_->trackTime, d);
    // Exactly at a loop's end shows the end, not the start of the next loop.
    if (t == 0 && state_->trackTime > 0) t = d;
    return static_cast<float>(t);
}
float TrackEntry::timeScale() const {
    return state_ ? state_->timeScale : 1.0f;
}
void TrackEntry::setTimeScale(float scale) {
    if (state_) state_->timeScale = std::max(0.0f, scale);
}
bool TrackEntry::isComplete() const {
    return state_ && state_->complete;
}
bool TrackEntry::isEnded() const {
    return !state_ || state_->ended;
}
// An ended entry takes no new callbacks, so nothing is captured again after deliver has released
// them. SetAnimation normally delivers the start note before it returns, so a callback set on its
// handle afterwards misses it; on a queued entry, or inside another listener, it is in time.
TrackEntry& TrackEntry::onStart(Listener fn) {
    if (state_ && !state_->ended) state_->onStart = std::move(fn);
    return *this;
}
TrackEntry& TrackEntry::onComplete(Listener fn) {
    if (state_ && !state_->ended) state_->onComplete = std::move(fn);
    return *this;
}
TrackEntry& TrackEntry::onEnd(Listener fn) {
    if (state_ && !state_->ended) state_->onEnd = std::move(fn);
    return *this;
}
TrackEntry& TrackEntry::onEvent(EventListener fn) {
    if (state_ && !state_->ended) state_->onEvent = std::move(fn);
    return *this;
}

// --- SkeletonAnimation

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : AnimatedComponent(other)
    , data_(other.data_)
    , startingAnimation_(other.startingAnimation_)
    , startingLoop_(other.startingLoop_)
    , startingSkin_(other.startingSkin_)
    , skin_(other.skin_)
    , attachments_(other.attachments_)
    , timeScale_(other.timeScale_)
    , unscaled_(other.unscaled_)
    , defaultMix_(other.defaultMix_)
    , scaleX_(other.scaleX_)
    , scaleY_(other.scaleY_) {}

SkeletonAnimation::~SkeletonAnimation() = default;

std::string SkeletonAnimation::who() const {
    return "SkeletonAnimation on '" + gameObject().name() + "'";
}

namespace {
Log* logOf(const Component& c) {
    Scene* s = c.gameObject().scene();
    return s ? &s->engine().log() : nullptr;
}
} // namespace

void SkeletonAnimation::Awake() {
    awake_ = true;
    applyStartingSettings();
}

// The skin goes first because SetAnimation can deliver its start note at once, and a listener
// would otherwise still see the previous skin.
void SkeletonAnimation::applyStartingSettings() {
    if (!data_) return;
    if (!startingSkin_.empty()) SetSkin(startingSkin_);
    if (!startingAnimation_.empty()) SetAnimation(0, startingAnimation_, startingLoop_);
}

// Clearing comes before the data changes, so outside a listener the end notes go out while
// skeletonData() still returns the old skeleton. Skin and attachments are reset because their
// names were checked against the old data.
void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    data_ = std::move(data);
    skin_ = "default";
    attachments_.clear();
    ++poseVersion_;
    if (awake_) applyStartingSettings();
}

const SkeletonAnimationData* SkeletonAnimation::findAnimation(const std::string& name, const char* call) {
    if (!data_) {
        if (Log* l = logOf(*this)) l->error(who() + ": " + call + "(\"" + name + "\") without skeleton data");
        return nullptr;
    }
    const SkeletonAnimationData* a = data_->findAnimation(name);
    if (!a)
        if (Log* l = logOf(*this))
            l->error(who() + ": " + call + ": animation '" + name + "' not found in skeleton '" +
                     data_->name + "'");
    return a;
}

// Creates tracks on demand: asking for track 3 first also makes empty tracks 0 to 2. Growing can
// move them all, so a Track& must not be used after anything that may run listeners.
SkeletonAnimation::Track& SkeletonAnimation::track(int index) {
    size_t i = static_cast<size_t>(std::max(index, 0));
    if (tracks_.size() <= i) tracks_.resize(i + 1);
    return tracks_[i];
}

std::shared_ptr<detail::TrackEntryState>
SkeletonAnimation::makeEntry(int trackIndex, const SkeletonAnimationData& a, bool loop) {
    auto e = std::make_shared<detail::TrackEntryState>();
    e->data = data_;
    e->animation = &a;
    e->track = trackIndex;
    e->loop = loop;
    return e;
}

// Null or already ended entries are ignored, so an entry gets one end note at most. The entry
// stays in the track; the caller replaces or resets it, and must call this before startEntry,
// which overwrites without a note.
void SkeletonAnimation::endEntry(const std::shared_ptr<detail::TrackEntryState>& entry) {
    if (!entry || entry->ended) return;
    entry->ended = true;
    post(Note::End, entry);
}

void SkeletonAnimation::startEntry(Track& t, std::shared_ptr<detail::TrackEntryState> entry) {
    t.current = std::move(entry);
    ++poseVersion_;
    post(Note::Start, t.current);
}

TrackEntry SkeletonAnimation::SetAnimation(int trackIndex, const std::string& name, bool loop) {
    const SkeletonAnimationData* a = findAnimation(name, "SetAnimation");
    if (!a) return {};
    Track& t = track(trackIndex);
    for (auto& q : t.queue)
        q->ended = true; // never started: no notifications
    t.queue.clear();
    endEntry(t.current);
    auto entry = makeEntry(trackIndex, *a, loop);
    startEntry(t, entry);
    // Listeners run here may replace this entry or grow tracks_, so `t` is not used past this
    // point and the local entry is returned.
    drain();
    return TrackEntry(entry);
}

TrackEntry SkeletonAnimation::AddAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    const SkeletonAnimationData* a = findAnimation(name, "AddAnimation");
    if (!a) return {};
    Track& t = track(trackIndex);
    auto entry = makeEntry(trackIndex, *a, loop);
    std::shared_ptr<detail::TrackEntryState> last = t.queue.empty() ? t.current : t.queue.back();
    // With nothing to follow, the entry becomes current and its start note goes out now, even if a
    // delay still has to pass; advanceTrack uses up that delay before track time moves.
    if (!last) {
        entry->delay = std::max(0.0f, delay);
        startEntry(t, entry);
        drain();
        return TrackEntry(entry);
    }
    double d = delay;
    // For a looping current entry of duration 2 at track time 4.5, the next loop end is 2 *
    // (floor(2.25) + 1) = 6, and a delay of -0.5 makes it 5.5. An entry still waiting in the queue
    // counts as one length. A result already behind the current time switches on the next step
    // that gets past the entry's delay.
    if (delay <= 0) {
        double length = last->animation->duration;
        if (last->loop && last == t.current && length > 0)
            length *= std::floor(last->trackTime / length) + 1; // its next loop end
        d = std::max(0.0, length + delay);
    }
    entry->delay = d;
    t.queue.push_back(entry);
    return TrackEntry(entry);
}

void SkeletonAnimation::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(trackIndex)];
    for (auto& q : t.queue)
        q->ended = true;
    t.queue.clear();
    endEntry(t.current);
    t.current.reset();
    ++poseVersion_;
    drain();
}

// All tracks are emptied before listeners run, so an end listener for one track does not find
// another still playing.
void SkeletonAnimation::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        Track& t = tracks_[i];
        for (auto& q : t.queue)
            q->ended = true;
        t.queue.clear();
        endEntry(t.current);
        t.current.reset();
    }
    ++poseVersion_;
    drain();
}

TrackEntry SkeletonAnimation::current(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return {};
    return TrackEntry(tracks_[static_cast<size_t>(trackIndex)].current);
}

std::string SkeletonAnimation::currentAnimationName(int trackIndex) const {
    TrackEntry e = current(trackIndex);
    return e ? e.animationName() : std::string();
}

SkeletonPose SkeletonAnimation::pose(int trackIndex) const {
    SkeletonPose p;
    TrackEntry e = current(trackIndex);
    if (!e) return p;
    p.animation = e.animationName();
    p.time = e.animationTime();
    p.duration = e.duration();
    p.progress = p.duration > 0 ? std::clamp(p.time / p.duration, 0.0f, 1.0f) : 1.0f;
    p.loop = e.loop();
    return p;
}

bool SkeletonAnimation::SetSkin(const std::string& skin) {
    if (!data_ || !data_->hasSkin(skin)) {
        if (Log* l = logOf(*this))
            l->warning(who() + ": skin '" + skin + "' not found in skeleton '" +
                       (data_ ? data_->name : "(none)") + "'; the skin stays '" + skin_ + "'");
        return false;
    }
    skin_ = skin;
    ++poseVersion_;
    return true;
}

void SkeletonAnimation::setAttachment(const std::string& slot, const std::string& attachment) {
    if (!data_ || !data_->hasSlot(slot)) {
        if (Log* l = logOf(*this)) l->warning(who() + ": slot '" + slot + "' not found; attachment ignored");
        return;
    }
    attachments_[slot] = attachment;
    ++poseVersion_;
}

std::string SkeletonAnimation::attachment(const std::string& slot) const {
    auto it = attachments_.find(slot);
    return it == attachments_.end() ? std::string() : it->second;
}

// --- listeners

int SkeletonAnimation::addStartListener(Listener fn) {
    // One counter serves all kinds of listener, so removeListener needs no kind. Just the function
    // that fits the note is filled in; deliver picks it by the note.
    listeners_.push_back({nextListenerId_, Note::Start, std::move(fn), nullptr});
    return nextListenerId_++;
}
int SkeletonAnimation::addCompleteListener(Listener fn) {
    listeners_.push_back({nextListenerId_, Note::Complete, std::move(fn), nullptr});
    return nextListenerId_++;
}
int SkeletonAnimation::addEndListener(Listener fn) {
    listeners_.push_back({nextListenerId_, Note::End, std::move(fn), nullptr});
    return nextListenerId_++;
}
int SkeletonAnimation::addEventListener(EventListener fn) {
    listeners_.push_back({nextListenerId_, Note::Event, nullptr, std::move(fn)});
    return nextListenerId_++;
}
void SkeletonAnimation::removeListener(int id) {
    std::erase_if(listeners_, [id](const ListenerSlot& s) { return s.id == id; });
}

void SkeletonAnimation::post(Note note, const std::shared_ptr<detail::TrackEntryState>& entry,
                             SkeletonEvent event) {
    pending_.push_back({note, entry, std::move(event)});
}

// Calls from inside a listener return at once, so what a listener causes is delivered after
// everything already waiting, in posting order. The size is read anew each turn because the vector
// can grow during the loop.
void SkeletonAnimation::drain() {
    if (draining_) return; // the outer drain delivers what listeners add
    draining_ = true;
    for (size_t i = 0; i < pending_.size(); ++i) {
        Pending p = pending_[i]; // listeners may post more and move the vector
        deliver(p);
    }
    pending_.clear();
    draining_ = false;
}

// Each callback runs through `guarded`, so a std::exception from one listener is logged and the
// others still run.
void SkeletonAnimation::deliver(const Pending& p) {
    TrackEntry handle(p.entry);
    auto guarded = [&](auto&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            if (Log* l = logOf(*this)) l->exception(who() + ": listener: " + e.what());
        }
    };
    detail::TrackEntryState& e = *p.entry;
    switch (p.note) {
    case Note::Start:
        // Called through a copy, since the listener may set a new onStart on its handle and so
        // destroy the function that is running.
        if (auto fn = e.onStart) guarded([&] { fn(handle); });
        break;
    case Note::Complete:
        if (auto fn = e.onComplete) guarded([&] { fn(handle); });
        break;
    case Note::End:
        if (auto fn = e.onEnd) guarded([&] { fn(handle); });
        break;
    case Note::Event:
        if (auto fn = e.onEvent) guarded([&] { fn(handle, p.event); });
        break;
    }
    auto snapshot = listeners_; // a listener may add or remove listeners
    for (const ListenerSlot& s : snapshot) {
        if (s.note != p.note) continue;
        if (s.note == Note::Event)
            guarded([&] { s.eventFn(handle, p.event); });
        else
            guarded([&] { s.fn(handle); });
    }
    if (p.note == Note::End) { // nothing more will reach this entry: let go of what it captured
        e.onStart = e.onComplete = e.onEnd = nullptr;
        e.onEvent = nullptr;
    }
}

// --- time

void SkeletonAnimation::animate(float scaledSeconds, float unscaledSeconds) {
    step(unscaled_ ? unscaledSeconds : scaledSeconds);
}

// Listeners wait until every track has advanced, which keeps the Track& in advanceTrack valid and
// shows them all tracks at the same moment. A negative product counts as 0, so time does not run
// backwards.
void SkeletonAnimation::step(float seconds) {
    double dt = std::max(0.0, static_cast<double>(seconds) * timeScale_);
    for (size_t i = 0; i < tracks_.size(); ++i)
        advanceTrack(tracks_[i], dt, 0);
    drain();
}

void SkeletonAnimation::advanceTrack(Track& t, double seconds, int depth) {
    std::shared_ptr<detail::TrackEntryState> e = t.current;
    if (!e) return;
    double d = seconds * e->timeScale;
    // With 0.5 of delay left, an advance of 0.2 leaves 0.3 and returns before any key is looked
    // at; an advance of 0.7 carries 0.2 into track time.
    if (e->delay > 0) {
        if (d <= e->delay) {
            e->delay -= d;
            return;
        }
        d -= e->delay;
        e->delay = 0;
    }
    double from = e->trackTime;
    e->trackTime += d;
    std::shared_ptr<detail::TrackEntryState> next = t.queue.empty() ? nullptr : t.queue.front();
    bool switching = next && e->trackTime >= next->delay;
    // A due time that has already passed must not pull track time back, so `from` is the lower
    // limit.
    double until = switching ? std::max(from, next->delay) : e->trackTime;
    // Runs before endEntry, so the old entry's events and completion come ahead of its end note,
    // and keys past the switch point are not raised.
    raiseEvents(e, from, until);
    if (d > 0) ++poseVersion_;
    if (!switching) return;

    double leftover = e->trackTime - until;
    double leftoverSeconds = e->timeScale > 0 ? leftover / e->timeScale : 0;
    e->trackTime = until;
    t.queue.erase(t.queue.begin());
    next->delay = 0;
    endEntry(e);
    startEntry(t, next);
    // Runs even with no time left, so the new entry's keys at time 0 are raised in this step. At
    // the depth limit the leftover is dropped and the queue goes on with the next step.
    if (depth < kMaxEntriesPerStep) advanceTrack(t, leftoverSeconds, depth + 1);
}

// eventsDoneTo decides what is new: a key is raised when it lies after that mark and at or before
// `to`. A repeated call with the same `to` therefore posts nothing more.
void SkeletonAnimation::raiseEvents(const std::shared_ptr<detail::TrackEntryState>& e, double, double to) {
    const SkeletonAnimationData& a = *e->animation;
    auto raise = [&](const SkeletonEventKey& k) {
        SkeletonEvent ev;
        ev.name = k.name;
        ev.time = k.time;
        ev.intValue = k.intValue;
        ev.floatValue = k.floatValue;
        ev.stringValue = k.stringValue;
        ev.data = e->data->findEvent(k.name);
        post(Note::Event, e, std::move(ev));
    };
    double length = a.duration;
    if (length <= 0) {
        // Nothing to play: its events and its completion happen the moment it starts.
        if (!e->complete) {
            for (const auto& k : a.events)
                raise(k);
            e->complete = true;
            e->loopsCompleted = 1;
            e->eventsDoneTo = 0;
            post(Note::Complete, e);
        }
        return;
    }
    // With length 1 and `to` 1.3, stop is 1: a key at 1 is raised, then the completion. Later
    // steps find the mark at 1 and `complete` set, so they post nothing.
    if (!e->loop) {
        double stop = std::min(to, length);
        for (const auto& k : a.events)
            if (k.time > e->eventsDoneTo && k.time <= stop) raise(k);
        e->eventsDoneTo = std::max(e->eventsDoneTo, stop);
        if (!e->complete && to >= length) {
            e->complete = true;
            e->loopsCompleted = 1;
            post(Note::Complete, e);
        }
        return;
    }
    // With length 2, the mark at 1.5 and `to` 4.5, loops 0 to 2 are visited. A key at 0.5 falls at
    // 0.5, 2.5 and 4.5, and the last two are raised. The completions at 2 and 4 are each posted
    // after their own loop's keys and before the next loop's.
    long firstLoop = static_cast<long>(std::floor(std::max(e->eventsDoneTo, 0.0) / length));
    long lastLoop = static_cast<long>(std::floor(to / length));
    // After a very long frame the oldest loops are skipped along with their events and
    // completions, and loopsCompleted jumps ahead. For a `to` in loop 100 the scan starts no
    // earlier than loop 36.
    firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep);
    for (long k = firstLoop; k <= lastLoop; ++k) {
        double loopStart = static_cast<double>(k) * length;
        for (const auto& key : a.events) {
            double at = loopStart + key.time;
            if (at > e->eventsDoneTo && at <= to) raise(key);
        }
        double loopEnd = loopStart + length;
        if (loopEnd <= to && e->loopsCompleted < k + 1) {
            e->loopsCompleted = k + 1;
            e->complete = true;
            post(Note::Complete, e);
        }
    }
    e->eventsDoneTo = std::max(e->eventsDoneTo, to);
}

} // namespace engine
