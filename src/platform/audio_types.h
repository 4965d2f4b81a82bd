// What the scene's audio shares with the mixer: a clip, held by a shared pointer (what a clip
// holds is the engine's own, platform/audio/audio_mixer.h), the two mixer groups and a voice.
#pragma once

#include <cstdint>
#include <memory>

struct AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

enum class MixerGroup { BGM, SFX };
using VoiceId = uint64_t;  // 0 = none
