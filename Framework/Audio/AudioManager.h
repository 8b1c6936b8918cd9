// The audio manager of the registry: named music tracks that loop (one source per track) and
// named sound effects pooled per name (pools of 5), each effect started at most once per 0.1 s of
// game time, optionally removing itself when its clip ends. Clips are assets of kind Audio.
//
// The player's sound and music switches come from `readSettings` (the game hands it the saved
// settings record); RefreshVol turns them into the effects and music volume groups, so a switched
// off sound is silent while the volume each source is played at stays the caller's.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Framework/Core/IMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Kestrel {

class AssetManager;

class AudioManager : public IMgr {
public:
    static constexpr float SOUND_CD = 0.1f;
    static constexpr int MAX_SOUND_POOL_SIZE = 5;

    struct Switches {
        bool sound = true;
        bool bgm = true;
    };

    // Neither manager is owned; both decide readiness.
    AudioManager(AssetManager* assetMgr, IMgr* saveMgr) : assetMgr(assetMgr), saveMgr(saveMgr) {}

    // Creates "ear" (with the listener) and "soundRoot" at the origin, persistent, unless they
    // exist.
    void Init() override;
    bool IsInited() override;
    bool CanSkip() override { return false; }
    // Destroys "ear" and "soundRoot".
    void Dispose() override;

    // audioVol = 1 with the sound switch on, else 0; the groups follow the two switches.
    void RefreshVol();
    // Starts the looping track `name` at volume v unless it already plays (whatever v).
    void PlayMusic(const std::string& name, float v);
    void StopMusic(const std::string& name);
    // Starts the effect `name` at volume v from its pool, unless the same effect started less
    // than SOUND_CD game seconds ago; with `autoDestroy` the copy returns to its pool when its
    // clip has played.
    void PlaySound(const std::string& name, float v, bool autoDestroy);
    // Calls `cb` with the clip only when it exists.
    void GetClip(const std::string& name,
                 const std::function<void(std::shared_ptr<engine::AudioClip>)>& cb);
    bool GetIsLoop(const std::string&) const { return true; }
    bool IsSoundCDOK(const std::string& name) const;
    void AddSoundPlayTime(const std::string& name, float t) { soundPlayTime[name] = t; }
    void SetEnable(bool flag) { playSound = flag; }
    // Sets v on audioVol and on every audio source in the loaded scenes.
    void SetVol(float v);
    float GetVol() const { return audioVol; }

    AssetManager* assetMgr = nullptr;
    IMgr* saveMgr = nullptr;
    std::function<Switches()> readSettings;
    engine::Ref<engine::SceneObject> ear;
    engine::Ref<engine::SceneObject> soundRoot;
    float audioVol = 1.0f;
    std::map<std::string, engine::Ref<engine::AudioSource>> musicSources;
    std::map<std::string, float> soundPlayTime;
    bool playSound = true;
};

}  // namespace Kestrel
