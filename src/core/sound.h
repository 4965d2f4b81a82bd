// The sounds the controller and the core components make, by number. The audio manager, one layer
// above core, plays them: it plugs itself in as the player when it becomes the one in use, so core
// never includes it. Without one, playing is a content error, as a missing reference is.
#pragma once

class SoundPlayer {
public:
    // The player in use, or a ContentError ("no AudioManager in the scene").
    static SoundPlayer& Current();
    static void Plug(SoundPlayer* player) { current_ = player; }
    static void Unplug(const SoundPlayer* player) {
        if (current_ == player) current_ = nullptr;
    }

    virtual void SFXPlay(int SFXNumber) = 0;
    // The music group's volume on the volume scale (−20 silent, 0 full), set and read back.
    virtual void BGMSoundVolume(float volume) = 0;
    virtual float BGMLevel() const = 0;

protected:
    ~SoundPlayer() = default;

private:
    static inline SoundPlayer* current_ = nullptr;
};
