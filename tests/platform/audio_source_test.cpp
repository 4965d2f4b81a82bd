/*
 * Steps a headless game holding two short clips through time to check how a sound source starts,
 * loops, falls silent and ends. The audio history tells what was started and in which group, the
 * captured samples tell how loud the output was, and the source itself tells whether it still
 * plays. The last test stays at load time and checks the text of the error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "probes.h"

namespace {
HeadlessGame WithClips() {
    HeadlessGame game;
    game.registry().Add<AudioSource>("AudioSource");
    game.AddClip("sfx/29", 0.5);
    game.AddClip("bgm/0", 2.0);
    return game;
}
}  // namespace

TEST(AudioSource, PlaysItsClipIntoItsGroupAndStopsWhenHidden) {
    HeadlessGame game = WithClips();
    game.backend().captureAudio = true;
    game.LoadText(R"([{"name": "Music", "components": [
        {"type": "AudioSource", "clip": "bgm/0", "group": "BGM", "loop": true, "playOnShow": true}]}])");
    auto& source = game.Object("/Music").GetComponent<AudioSource>();
    EXPECT_TRUE(game.Played("bgm/0"));
    EXPECT_EQ(game.audio().History().back().group, MixerGroup::BGM);
    game.Advance(3.0);
    EXPECT_TRUE(source.IsPlaying());  // looping past the clip's end

    // The music group's parameter silences it; the master still passes effects.
    game.audio().SetFloat("BGMVolume", -80);
    game.Step();  // the change glides over 5 ms
    // Drops the samples captured before and during the glide, so the peak is taken from the 0.1 s
    // after it.
    game.backend().audio.clear();
    game.Advance(0.1);
    float peak = 0;
    for (float s : game.backend().audio) peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 0.01f);

    game.Object("/Music").Hide();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, AOneShotEndsAfterItsLength) {
    HeadlessGame game = WithClips();
    GameObject& o = game.scene().Create("/Sfx");
    auto& source = o.AddComponent<AudioSource>();
    source.clip.clip = game.engine().Clips().Find("sfx/29");
    source.Play();
    // The clip lasts 0.5 s: 0.45 falls short of its end, and 0.45 + 0.1 = 0.55 is past it.
    game.Advance(0.45);
    EXPECT_TRUE(source.IsPlaying());
    game.Advance(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, AClipNameThatIsNotInTheLibraryStopsTheLoad) {
    HeadlessGame game = WithClips();
    try {
        game.LoadText(R"([{"name": "Music", "components": [{"type": "AudioSource", "clip": "bgm/9"}]}])");
        FAIL() << "loaded";
    } catch (const SceneLoadError& e) {
        EXPECT_STREQ(e.what(), "test.json: /Music: AudioSource.clip: no clip named \"bgm/9\"");
    }
}
