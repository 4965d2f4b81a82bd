#include "services/audio_manager.h"

#include <algorithm>

#include "core/captions.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"

namespace {
constexpr float kSilentVolume = -20;    // the bottom of the volume scale
constexpr float kSilentDecibels = -80;  // what the mixer treats as silence
constexpr const char* kMusicObject = "BGMSound";
constexpr const char* kEffectObject = "SFXSound";
}  // namespace

AudioManager::~AudioManager() {
    // A scene torn down without lifecycle calls (the engine going away) still leaves no stale instance.
    if (instance == this) instance = nullptr;
    Unplug(this);
}

AudioManager& AudioManager::Instance() {
    if (!instance) throw ContentError("no AudioManager in the scene");
    return *instance;
}

void AudioManager::OnCreated() {
    if (instance && instance != this) {
        Object().GetScene().Destroy(Object());
        return;
    }
    instance = this;
    Plug(this);
    Object().MarkPersistent();
}

void AudioManager::OnDestroyed() {
    if (instance == this) instance = nullptr;
    Unplug(this);
}

float AudioManager::BGMLevel() const {
    float decibels = 0;
    Mixer().GetFloat("BGMVolume", decibels);
    return FromDecibels(decibels);
}

AudioMixer& AudioManager::Mixer() const { return Object().GetScene().GetEngine().Mixer(); }

void AudioManager::SFXPlay(int SFXNumber) {
    // The clip is looked up before anything is made, so a bad number leaves no silent object behind.
    const ClipRef clip = sfxClip[SFXNumber];
    const double length = clip.Length();
    Scene& scene = Object().GetScene();
    GameObject& sound = scene.CreateChild(nullptr, kEffectObject);
    auto& source = sound.AddComponent<AudioSource>();
    source.clip = clip;
    source.group = MixerGroup::SFX;
    source.loop = false;
    source.Play();
    scene.Destroy(sound, length);
    if (Captions::instance) Captions::instance->Heard(SFXNumber);
    std::erase_if(sfxSounds_, [](const Ref<GameObject>& s) { return !s; });
    sfxSounds_.emplace_back(sound);
}

void AudioManager::BGMPlay(int BGMNumber) {
    const ClipRef clip = bgmClip[BGMNumber];
    (void)*clip;  // an empty entry is a content error before the music playing now is touched
    StopBGM();
    GameObject& music = Object().GetScene().CreateChild(nullptr, kMusicObject);
    auto& source = music.AddComponent<AudioSource>();
    source.clip = clip;
    source.group = MixerGroup::BGM;
    source.loop = true;
    source.Play();
}

void AudioManager::StopSFX() {
    for (auto& sound : sfxSounds_)
        if (GameObject* o = sound.Get()) {
            o->GetScene().Destroy(*o);
            return;
        }
}

void AudioManager::StopBGM() {
    Scene& scene = Object().GetScene();
    if (GameObject* music = scene.FindByName(kMusicObject)) scene.Destroy(*music);
}

void AudioManager::MasterSoundVolume(float val) { Mixer().SetFloat("MasterVolume", ToDecibels(val)); }
void AudioManager::BGMSoundVolume(float val) { Mixer().SetFloat("BGMVolume", ToDecibels(val)); }
void AudioManager::SFXSoundVolume(float val) { Mixer().SetFloat("SFXVolume", ToDecibels(val)); }

float AudioManager::ToDecibels(float volume) {
    if (volume == kSilentVolume) return kSilentDecibels;
    if (volume < 0) return 2 * volume;
    return volume;
}

float AudioManager::FromDecibels(float decibels) {
    if (decibels >= 0) return decibels;
    // Silence reads -80 dB; halved that would be -40, below the scale, and a fade between it and -20
    // would pass through audible levels (-21 is -42 dB) on the way to the silence it started from.
    return std::max(decibels / 2, kSilentVolume);
}
