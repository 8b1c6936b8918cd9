// The audio manager of the registry.
#include "Framework/Audio/AudioManager.h"

#include "Framework/Asset/AssetManager.h"
#include "Framework/Effect/AutoDestroyCom.h"
#include "Framework/Pool/PoolManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Kestrel {

namespace {

// Looking the object up by name first means a repeated Init reuses it instead of making a second
// one.
engine::SceneObject* FindOrCreatePersistent(const std::string& name) {
    if (engine::SceneObject* existing = engine::World::Get().Find(name)) return existing;
    engine::SceneObject* object = engine::SceneObject::Create(name);
    engine::DontDestroyOnLoad(object);
    return object;
}

float GameTime() {
    return static_cast<float>(engine::Time::time());
}

}  // namespace

// Must run before anything is played, because PlayMusic and PlaySound put their objects under
// soundRoot.
void AudioManager::Init() {
    ear = FindOrCreatePersistent("ear");
    if (!ear->GetComponent<engine::AudioListener>()) ear->AddComponent<engine::AudioListener>();
    soundRoot = FindOrCreatePersistent("soundRoot");
}

bool AudioManager::IsInited() {
    return assetMgr && assetMgr->IsInited() && saveMgr && saveMgr->IsInited();
}

void AudioManager::Dispose() {
    if (ear) engine::Destroy(ear.get());
    if (soundRoot) engine::Destroy(soundRoot.get());
    ear.reset();
    soundRoot.reset();
}

// Switches mute whole groups rather than single sources, so a playing source keeps its own volume
// and is heard again when its group returns to 1. Without a readSettings function the defaults of
// Switches apply.
void AudioManager::RefreshVol() {
    const Switches s = readSettings ? readSettings() : Switches{};
    audioVol = s.sound ? 1.0f : 0.0f;
    engine::AudioDevice& device = engine::AudioDevice::Current();
    device.SetGroupVolume(engine::AudioGroup::Effects, s.sound ? 1.0f : 0.0f);
    device.SetGroupVolume(engine::AudioGroup::Music, s.bgm ? 1.0f : 0.0f);
}

// The callback runs before this returns, which is why callers may capture locals by reference. It
// is not called when no clip is found, so a callback can rely on a clip that is not null.
void AudioManager::GetClip(const std::string& name,
                           const std::function<void(std::shared_ptr<engine::AudioClip>)>& cb) {
    std::shared_ptr<engine::AudioClip> clip;
    if (assetMgr) clip = assetMgr->LoadFromResource<engine::AudioClip>(eAssetType::Audio, name);
    if (clip && cb) cb(clip);
}

void AudioManager::PlayMusic(const std::string& name, float v) {
    if (!playSound) return;
    RefreshVol();
    // One source per name: asking for music that is already registered neither restarts it nor
    // changes its volume.
    if (musicSources.contains(name)) return;
    engine::SceneObject* object = engine::SceneObject::Create(name, soundRoot.get());
    auto* source = object->AddComponent<engine::AudioSource>();
    source->group = engine::AudioGroup::Music;
    GetClip(name, [&](std::shared_ptr<engine::AudioClip> clip) {
        source->clip = std::move(clip);
        source->loop = true;
        source->SetVolume(v);
        source->Play();
        musicSources[name] = source;
    });
}

void AudioManager::StopMusic(const std::string& name) {
    const auto it = musicSources.find(name);
    if (it == musicSources.end()) return;
    // The object may already be gone; the entry is erased either way, so PlayMusic can start this
    // name again.
    if (engine::AudioSource* source = it->second.get()) {
        source->Stop();
        engine::Destroy(&source->sceneObject());
    }
    musicSources.erase(it);
}

// A name that was never played passes. The comparison is strict: if SOUND_CD were 0.5, a sound
// played at 10.0 would be held back up to and including 10.5.
bool AudioManager::IsSoundCDOK(const std::string& name) const {
    const auto it = soundPlayTime.find(name);
    return it == soundPlayTime.end() || it->second + SOUND_CD < GameTime();
}

// The first play of a name loads its clip, builds a pool from it and plays a copy; later plays
// only spawn from that pool. Switches are refreshed before the cooldown check, so a change takes
// effect even when this sound is held back.
void AudioManager::PlaySound(const std::string& name, float v, bool autoDestroy) {
    if (!playSound) return;
    RefreshVol();
    if (!IsSoundCDOK(name)) return;
    PoolManager& pools = *PoolManager::inst();
    if (!pools.HasPool(name)) {
        GetClip(name, [&](std::shared_ptr<engine::AudioClip> clip) {
            // The pool's template: an object named like the effect with a source of its clip.
            auto templateAsset = std::make_shared<TemplateAsset>();
            templateAsset->description = {
                {"name", name},
                {"components", nlohmann::json::array({{{"type", "AudioSource"}, {"clip", name}}})}};
            pools.AddPool(name, templateAsset, MAX_SOUND_POOL_SIZE);
            engine::Transform* copy = pools.Spawn(name);
            if (!copy) return;
            engine::SceneObject& object = copy->sceneObject();
            object.SetParent(soundRoot.get());
            object.SetName(name);
            object.SetActive(true);
            auto* source = object.GetComponent<engine::AudioSource>();
            if (!source) return;
            source->clip = clip;
            source->SetVolume(v);
            musicSources[name] = source;
            if (auto* timer = object.GetComponent<AutoDestroyCom>()) engine::Destroy(timer);
            // The clip's length is passed as the lifetime, so the copy lasts as long as its sound.
            if (autoDestroy) AutoDestroyCom::AutoDestroy(object, clip->length);
            source->Play();
            AddSoundPlayTime(name, GameTime());
        });
        // When no clip was found, no pool was added, so the next call tries to load it again.
        return;
    }
    engine::Transform* copy = pools.Spawn(name);
    // Leaving here records no play time, so a sound that could not be spawned does not start its
    // cooldown.
    if (!copy) return;
    engine::SceneObject& object = copy->sceneObject();
    object.SetParent(soundRoot.get());
    object.SetName(name);
    object.SetActive(true);
    auto* source = object.GetComponent<engine::AudioSource>();
    if (!source) return;
    source->Play();
    source->SetVolume(v);
    AddSoundPlayTime(name, GameTime());
    // The clip is checked because its length is read here; a source without one gets no timer.
    if (autoDestroy && source->clip) AutoDestroyCom::AutoDestroy(object, source->clip->length);
}

// Sets the volume of the sources themselves, music included, and leaves the group volumes alone.
// The value in audioVol lasts only until the next RefreshVol, which puts it back to 1 or 0.
void AudioManager::SetVol(float v) {
    audioVol = v;
    for (engine::AudioSource* s :
         engine::World::Get().FindObjectsOfType<engine::AudioSource>(true)) {
        s->SetVolume(v);
    }
}

}  // namespace Kestrel
