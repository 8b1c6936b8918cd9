// The recorded placements of one scene object and their playback.
#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

struct RecordFrame {
    float sec = 0;  // game seconds since the recording started
    glm::vec3 pos{0.0f};
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::string evtData;  // the event recorded with this sample, or empty
};

// How it samples and plays back:
// - Record() runs once per frame while recording and takes the local placement. A sample is kept
//   only when the placement changed since the last kept one or an event is pending, so an object
//   at rest costs one sample; the first and the last frame are always kept.
// - Playback time advances by the frame's game-time delta times playSpd (0..1), so a paused game
//   pauses the replay and 0.5 replays at half speed. PlayPreframe() is that per-frame step.
// - Between two samples the placement is interpolated: positions and scales linearly, rotations
//   by spherical interpolation; at rest between two kept samples that is the held value.
// - A sample with an event raises RecordEvent once per replay when playback passes it; its one
//   argument is the event text, given as a model argument of type std::string.
class RecordStateList {
public:
    explicit RecordStateList(engine::SceneObject* object);

    std::map<float, RecordFrame> frames;
    std::vector<float> frameKeys;
    bool isDispose = false;
    engine::Ref<engine::SceneObject> go;
    float startRecordTime = 0;
    float startPlayTime = 0;
    float playSpd = 1;
    bool stoped = true;
    std::function<void()> endCb;
    int lastFrame = -1;  // index in frameKeys of the sample at or before currentTime
    float currentTime = 0;

    // Forgets earlier samples and starts sampling at the current game time.
    void Start();
    // Takes this frame's sample (see above); `eventText` is the event pending for this frame.
    void Record(const std::string& eventText = {});
    // Ends sampling with a last sample.
    void Stop();
    // Replays from the first sample; `playEndCb` runs once when the last sample is reached.
    void Play(std::function<void()> playEndCb, float spd);
    void SetSpeed(float spd);
    // Advances playback by one frame.
    void PlayPreframe();
    // Applies the placement at time t of `samples`; `onEvent` gets each event passed since the
    // previous call. Returns true when t reached the last sample.
    bool RefreshFrame(float t, const std::map<float, RecordFrame>& samples,
                      const std::function<void(const RecordFrame&)>& onEvent);
    // Back to the start of playback, not playing.
    void Reset();
    void Dispose();

    bool playing() const { return !stoped && !isDispose; }

private:
    void Finish();

    bool recording_ = false;
    RecordFrame lastSample_;
    bool hasLastSample_ = false;
};
