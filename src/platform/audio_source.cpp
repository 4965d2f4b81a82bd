/*
 * Turns a scene file's clip and mixer group settings into values and plays clips through the
 * engine's mixer. Clip names are looked up in the engine's library, which must be filled before
 * settings load. An AudioSource holds one voice id between Play and Stop; while it is 0, the
 * queries answer without asking the mixer.
 */
#include "platform/audio_source.h"

#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"

void ClipLibrary::Add(ClipPtr clip) { clips_[clip->name] = std::move(clip); }

double ClipRef::Length() const { return (**this).Length(); }

const AudioClip& ClipRef::operator*() const {
    if (!clip) throw ContentError("empty clip");
    return *clip;
}

void FieldCodec<ClipRef>::Load(ClipRef& value, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
        value.clip = nullptr;
        return;
    }
    if (!j.is_string()) ctx.Fail(std::string("expected a clip name, got ") + fields::JsonTypeName(j));
    std::string name = j.get<std::string>();
    value.clip = ctx.object->GetScene().GetEngine().Clips().Find(name);
    if (!value.clip) ctx.Fail("no clip named \"" + name + "\"");
}

void FieldCodec<MixerGroup>::Load(MixerGroup& value, const nlohmann::json& j, LoadContext& ctx) {
    if (j == "BGM") value = MixerGroup::BGM;
    else if (j == "SFX") value = MixerGroup::SFX;
    else ctx.Fail("expected \"BGM\" or \"SFX\"");
}

void AudioSource::Play() {
    AudioMixer& mixer = Object().GetScene().GetEngine().Mixer();
    // The old voice goes first, since overwriting its id would leave this source no way to stop
    // it.
    if (voice_) mixer.Stop(voice_);
    if (!clip) throw ContentError("empty clip");
    voice_ = mixer.Play(clip.clip, group, loop, volume, Time::Now());
}

void AudioSource::Stop() {
    // Hiding and then destroying an object calls this twice; the second call finds 0 and returns.
    if (!voice_) return;
    Object().GetScene().GetEngine().Mixer().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ && Object().GetScene().GetEngine().Mixer().IsPlaying(voice_); }

double AudioSource::Time() const { return voice_ ? Object().GetScene().GetEngine().Mixer().PlaybackTime(voice_) : 0; }

void AudioSource::OnShown() {
    if (playOnShow) Play();
}
