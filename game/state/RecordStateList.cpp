/*
 * Records an object's local placement as sparse timed samples and replays them on the same object.
 * Start and Record fill `frames` and `frameKeys`, Stop closes the recording, and Play hands over
 * to PlayPreframe, which moves the time on and lets RefreshFrame raise events and set the
 * placement. The map and the key list must hold the same times in the same order, because
 * `lastFrame` is an index into both. The end callback runs last, as it may dispose of the list.
 */
#include "game/state/RecordStateList.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "game/state/Recorder.h"

namespace {
bool SamePlacement(const RecordFrame& a, const RecordFrame& b) {
    return a.pos == b.pos && a.rot == b.rot && a.scale == b.scale;
}
}  // namespace

RecordStateList::RecordStateList(engine::SceneObject* object) : go(object) {}

void RecordStateList::Start() {
    frames.clear();
    frameKeys.clear();
    // With no previous sample, the Record call below counts as a change and keeps the first
    // placement.
    hasLastSample_ = false;
    startRecordTime = static_cast<float>(engine::Time::time());
    // Must be set before Record, which does nothing while not recording.
    recording_ = true;
    Record();
}

void RecordStateList::Record(const std::string& eventText) {
    if (!recording_ || isDispose || !go) return;
    const auto& transform = go->transform();
    RecordFrame sample;
    sample.sec = static_cast<float>(engine::Time::time()) - startRecordTime;
    sample.pos = transform.localPosition;
    sample.rot = transform.localRotation;
    sample.scale = transform.localScale;
    sample.evtData = eventText;
    const bool changed = !hasLastSample_ || !SamePlacement(sample, lastSample_);
    if (changed || !eventText.empty()) {
        // A held placement gets its last resting sample first, so the interpolation toward the
        // new one starts where the object actually began to move.
        if (hasLastSample_ && changed && !frameKeys.empty() && frameKeys.back() < lastSample_.sec) {
            RecordFrame rest = lastSample_;
            rest.evtData.clear();
            frames[rest.sec] = rest;
            frameKeys.push_back(rest.sec);
        }
        // A second sample at the same time replaces the map entry and must not add its key twice.
        if (frameKeys.empty() || frameKeys.back() < sample.sec) frameKeys.push_back(sample.sec);
        frames[sample.sec] = sample;
    }
    // Updated even when the sample was not kept, so that the end of a rest is known.
    lastSample_ = sample;
    hasLastSample_ = true;
}

void RecordStateList::Stop() {
    if (!recording_) return;
    if (hasLastSample_ && (frameKeys.empty() || frameKeys.back() < lastSample_.sec)) {
        RecordFrame last = lastSample_;
        last.evtData.clear();
        frames[last.sec] = last;
        frameKeys.push_back(last.sec);
    }
    recording_ = false;
}

void RecordStateList::Play(std::function<void()> playEndCb, float spd) {
    // Closes a running recording first, so that its last placement is part of the replay.
    Stop();
    endCb = std::move(playEndCb);
    SetSpeed(spd);
    startPlayTime = static_cast<float>(engine::Time::time());
    currentTime = 0;
    // Marks a replay that has not applied a sample yet: the first step then adds no frame time and
    // starts at exactly 0.
    lastFrame = -1;
    stoped = false;
    if (frameKeys.empty()) {
        stoped = true;
        Finish();
        return;
    }
    PlayPreframe();
}

void RecordStateList::Finish() {
    // The callback may dispose of this list: take it out first and touch nothing afterwards.
    auto callback = std::move(endCb);
    // A moved-from function has no defined content, so it is emptied explicitly.
    endCb = nullptr;
    if (callback) callback();
}

void RecordStateList::SetSpeed(float spd) {
    // A speed of 2 plays at 1, and a negative speed holds the time still.
    playSpd = std::clamp(spd, 0.0f, 1.0f);
}

void RecordStateList::PlayPreframe() {
    if (!playing()) return;
    if (lastFrame >= 0) currentTime += engine::Time::deltaTime() * playSpd;
    const bool ended = RefreshFrame(currentTime, frames, {});
    if (ended) {
        // Set before the callback, so that a replay started from inside it is not stopped again.
        stoped = true;
        Finish();
    }
}

bool RecordStateList::RefreshFrame(float t, const std::map<float, RecordFrame>& samples,
                                   const std::function<void(const RecordFrame&)>& onEvent) {
    if (samples.empty()) return true;
    // Events of the samples passed since the last refresh, in order.
    const auto from = lastFrame < 0
                          ? samples.begin()
                          : samples.upper_bound(frameKeys[static_cast<std::size_t>(lastFrame)]);
    const auto until = samples.upper_bound(t);
    for (auto it = from; it != until; ++it) {
        if (!it->second.evtData.empty()) {
            if (onEvent) {
                onEvent(it->second);
            } else {
                Recorder::PlayEvent(it->second);
            }
        }
    }
    if (until != samples.begin()) {
        // `until` is one past the sample in force, so its distance less one is that sample's
        // index.
        lastFrame = static_cast<int>(std::distance(samples.begin(), until)) - 1;
    } else {
        lastFrame = 0;
    }

    RecordFrame placed;
    if (until == samples.end()) {
        placed = std::prev(samples.end())->second;
    } else if (until == samples.begin()) {
        placed = until->second;
    } else {
        const RecordFrame& a = std::prev(until)->second;
        const RecordFrame& b = until->second;
        const float span = b.sec - a.sec;
        // Between samples at 1.0 and 3.0, t = 1.5 gives k = 0.25.
        const float k = span > 0 ? (t - a.sec) / span : 1.0f;
        placed.pos = glm::mix(a.pos, b.pos, k);
        placed.scale = glm::mix(a.scale, b.scale, k);
        placed.rot = glm::slerp(a.rot, b.rot, k);
    }
    // Without an object the placement is dropped, but events and the end of the replay still
    // happen.
    if (go) {
        auto& transform = go->transform();
        transform.localPosition = placed.pos;
        transform.localRotation = placed.rot;
        transform.localScale = placed.scale;
    }
    // True already when t equals the last key, since upper_bound looks for a later one.
    return until == samples.end();
}

// Samples and the end callback stay, unlike in Dispose.
void RecordStateList::Reset() {
    currentTime = 0;
    lastFrame = -1;
    stoped = true;
}

void RecordStateList::Dispose() {
    // Start does not clear this flag, so a disposed list takes no further samples.
    isDispose = true;
    recording_ = false;
    stoped = true;
    frames.clear();
    frameKeys.clear();
    endCb = nullptr;
    go = nullptr;
}
