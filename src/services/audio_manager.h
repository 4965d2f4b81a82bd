// The one owner of music and sound effects. Components play a sound by number through
// `AudioManager::instance` (sound effect n is sfxClip[n], music n is bgmClip[n]); music loops, one
// piece at a time, on a root object "BGMSound"; every sound effect plays once on a root object
// "SFXSound" of its own that goes when the clip ends. Three volumes on the game's scale (-20 silent,
// 0 full) are written in decibels to the mixer's "MasterVolume", "BGMVolume" and "SFXVolume".
//
// The first AudioManager created stays in charge for the whole run, across scene reloads; a later
// copy (the reloaded scene's) destroys its own object at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/sound.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

class AudioMixer;

class AudioManager final : public Component, public SoundPlayer {
public:
    static inline AudioManager* instance = nullptr;

    // Names the mixer for the scene files' sake; the engine has exactly one, with the groups
    // "BGM" and "SFX", so nothing reads it.
    std::optional<std::string> mixer;
    SceneList<ClipRef> sfxClip;  // sound effect n; every number a component plays must be in range
    SceneList<ClipRef> bgmClip;  // music n

    template <class F> void Declare(F& f) {
        f("mixer", mixer);
        f("sfxClip", sfxClip).AtLeast(1, "components play sound effects by number");
        f("bgmClip", bgmClip).AtLeast(1, "the title and the room play music by number");
    }

    ~AudioManager() override;

    // The manager in charge; a scene without one is a content error.
    static AudioManager& Instance();

    void OnCreated() override;
    void OnDestroyed() override;

    void SFXPlay(int SFXNumber) override;
    // Restarts from the beginning when that piece is already playing.
    void BGMPlay(int BGMNumber);
    // Cuts off the oldest sound effect still playing; the others play on.
    void StopSFX();
    void StopBGM();

    // `val` on the volume scale; see ToDecibels.
    void MasterSoundVolume(float val);
    void BGMSoundVolume(float val) override;
    float BGMLevel() const override;
    void SFXSoundVolume(float val);

    // The volume scale in decibels: exactly -20 is -80 (silence), below 0 is doubled, 0 and above
    // are unchanged.
    static float ToDecibels(float volume);
    // A mixer reading back on the volume scale, as the music fades take it: a negative reading is
    // halved, 0 and above is unchanged, and nothing reads below -20.
    static float FromDecibels(float decibels);

private:
    AudioMixer& Mixer() const;
    // The sound effects' objects in the order they were made; the engine gives a second "SFXSound"
    // among the roots another name ("SFXSound 2"), so they are tracked here instead of found by name.
    std::vector<Ref<GameObject>> sfxSounds_;
};
