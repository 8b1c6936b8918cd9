// Records the placement of every object under chosen roots, with event texts, and replays it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/state/RecordStateList.h"

// Held in memory only. While recording or replaying, one per-frame callback on the driver samples
// or advances every list (sampling and playback rules: RecordStateList).
class Recorder {
public:
    static bool isRecording;
    static float startTime;
    static std::vector<std::unique_ptr<Recorder>> allRecords;
    static std::map<float, std::string> allEvents;
    static std::vector<float> playedEvents;
    static std::string lastEventStr;

    // Starts a new recording of each root and everything under it (earlier records are cleared).
    static void Record(const std::vector<engine::SceneObject*>& objects);
    static void StopRecord();
    // The event text picked up by the next sample.
    static void AddEvent(const std::string& text);
    static void SetSpd(float spd);
    // Replays every recorder at `spd`; `cb` runs once when the last of them has finished.
    static void ReplayRecord(float spd, std::function<void()> cb);
    static void ClearAllRecords();

    // Raises RecordEvent for a played sample, once per sample time and replay.
    static void PlayEvent(const RecordFrame& frame);
    // One frame of sampling or playback (the driver's callback).
    static void Tick();

    explicit Recorder(engine::SceneObject* root);

    // Lists for the root and all its descendants, breadth-first, root first.
    std::vector<std::pair<engine::Ref<engine::SceneObject>, std::unique_ptr<RecordStateList>>>
        records;
    engine::Ref<engine::SceneObject> root;

    void Clear();
    void StartRecord();
    void SetSpeed(float spd);
    void Stop();
    // Disposes every list, re-enables what an unfinished replay disabled and drops the root.
    void Dispose();
    // Drops lists of destroyed objects, disables the root's enabled components while replaying,
    // and when every list has ended re-enables them, resets the lists and calls cb.
    void Play(float spd, std::function<void()> cb);

private:
    // Re-enables the components a replay disabled.
    void WakeComponents();

    std::vector<engine::Ref<engine::Component>> disabled_;
};
