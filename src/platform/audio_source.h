// Audio in the scene: the clip library (every clip the game synthesised, by name), clip settings,
// and the AudioSource component that plays one clip into a mixer group.
#pragma once

#include <map>
#include <string>

#include "platform/audio_types.h"
#include "platform/component.h"
#include "platform/fields.h"

// Clips by content name ("sfx/29", "bgm/0"). Filled before the scene loads, so settings can name
// clips and a missing one stops the load.
class ClipLibrary {
public:
    void Add(ClipPtr clip);
    void AddAll(const ClipLibrary& other) {
        for (const auto& [name, clip] : other.clips_) clips_[name] = clip;
    }
    ClipPtr Find(const std::string& name) const {
        auto it = clips_.find(name);
        return it == clips_.end() ? nullptr : it->second;
    }
    size_t size() const { return clips_.size(); }

private:
    std::map<std::string, ClipPtr> clips_;
};

// A setting naming a clip; in a scene file a string (the clip's name) or null.
struct ClipRef {
    ClipPtr clip;
    explicit operator bool() const { return bool(clip); }
    // The clip's length in seconds; an empty setting is a content error.
    double Length() const;
    const AudioClip& operator*() const;
};

template <> struct FieldCodec<ClipRef> {
    static void Load(ClipRef& value, const nlohmann::json& j, LoadContext& ctx);
    static const char* Name() { return "clip"; }
    static bool IsEmpty(const ClipRef& value) { return !value; }
};

template <> struct FieldCodec<MixerGroup> {
    static void Load(MixerGroup& value, const nlohmann::json& j, LoadContext& ctx);
    static const char* Name() { return "mixer group"; }
};

// Plays `clip` into `group`. Stops when its object is hidden or destroyed.
class AudioSource final : public Component {
public:
    ClipRef clip;
    MixerGroup group = MixerGroup::SFX;
    bool loop = false;
    float volume = 1;
    bool playOnShow = false;

    template <class F> void Declare(F& f) {
        f("clip", clip); f("group", group); f("loop", loop); f("volume", volume); f("playOnShow", playOnShow);
    }

    void Play();
    void Stop();
    bool IsPlaying() const;
    double Time() const;  // seconds into the clip

    void OnShown() override;
    void OnHidden() override { Stop(); }
    void OnDestroyed() override { Stop(); }

private:
    VoiceId voice_ = 0;
};
