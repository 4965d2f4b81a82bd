/*
 * Drives the audio manager inside the controller scene and judges it by what it leaves behind: the
 * sound objects among the scene's roots, the state of their sources, the mixer's parameters and
 * the play history. Effects get an object apiece that disappears with the clip, while music has a
 * single object that is replaced. Time passes only when a test steps or advances the game.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../core/controller_fixture.h"

namespace {

// The sound objects among the roots, in order, by name.
std::vector<std::string> SoundObjects(Scene& scene) {
    std::vector<std::string> names;
    for (int i = 0; i < scene.RootCount(); ++i)
        if (scene.Root(i).FindComponent<AudioSource>()) names.push_back(scene.Root(i).Name());
    return names;
}

// The reference is into a live component, so look it up again after a call that may replace or
// destroy its object.
AudioSource& SourceOf(Scene& scene, std::string_view path) { return scene.Get(path).GetComponent<AudioSource>(); }

}  // namespace

TEST(AudioManager, VolumesMapOntoTheMixerInDecibels) {
    struct Row {
        float volume, decibels;
    };
    // Below zero the volume is doubled (-19.9 gives -39.8), from zero up it passes unchanged, and
    // the bottom of the scale, -20, drops to -80 instead of -40.
    const Row rows[] = {{-20, -80}, {-19.9f, -39.8f}, {-10, -20}, {-1, -2}, {0, 0}, {2.5f, 2.5f}};
    ControllerFixture f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.volume);
        f.audio().MasterSoundVolume(row.volume);
        f.audio().BGMSoundVolume(row.volume);
        f.audio().SFXSoundVolume(row.volume);
        for (const char* parameter : {"MasterVolume", "BGMVolume", "SFXVolume"}) {
            // No row expects 1234, so a parameter that was never written cannot pass.
            float db = 1234;
            ASSERT_TRUE(f.game.audio().GetFloat(parameter, db));
            EXPECT_FLOAT_EQ(db, row.decibels) << parameter;
        }
    }
}

TEST(AudioManager, EachSoundEffectGetsItsOwnObjectThatGoesWhenTheClipEnds) {
    ControllerFixture f;
    Scene& scene = f.game.scene();
    f.audio().SFXPlay(11);
    f.audio().SFXPlay(11);  // two in one frame: both sound, each with its own object
    EXPECT_EQ(SoundObjects(scene), (std::vector<std::string>{"SFXSound", "SFXSound 2"}));
    for (const char* path : {"/SFXSound", "/SFXSound 2"}) {
        AudioSource& source = SourceOf(scene, path);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(source.group, MixerGroup::SFX);
        EXPECT_FALSE(source.loop);
    }
    EXPECT_EQ(f.game.audio().History().size(), 2u);
    // Fourteen frames at 60 a second leave the clip just short of its end; the fifteenth reaches
    // 0.25 s and the object goes.
    f.game.Step(14);  // 0.233 s of a 0.25 s clip
    EXPECT_EQ(SoundObjects(scene).size(), 2u);
    f.game.Step();
    EXPECT_TRUE(SoundObjects(scene).empty());
}

TEST(AudioManager, StopSFXCutsOffTheOldestEffectOnly) {
    ControllerFixture f;
    Scene& scene = f.game.scene();
    f.audio().StopSFX();  // nothing playing: nothing happens
    f.audio().SFXPlay(29);
    f.game.Step();
    f.audio().SFXPlay(30);
    AudioSource& later = SourceOf(scene, "/SFXSound 2");
    f.audio().StopSFX();
    EXPECT_EQ(SoundObjects(scene), (std::vector<std::string>{"SFXSound 2"}));
    EXPECT_TRUE(later.IsPlaying());
    // Sound 30 holds "SFXSound 2" and is now the older one. The next stop must remove it, which
    // shows that age decides and not the name.
    f.audio().SFXPlay(29);  // takes the free name again, but is the newer one
    f.audio().StopSFX();
    EXPECT_EQ(SoundObjects(scene), (std::vector<std::string>{"SFXSound"}));
    EXPECT_EQ(SourceOf(scene, "/SFXSound").clip.clip->name, "sfx/29");
}

TEST(AudioManager, MusicLoopsOnOneObjectAndANewPieceReplacesOrRestartsIt) {
    ControllerFixture f;
    Scene& scene = f.game.scene();
    f.audio().StopBGM();  // no music: nothing happens
    f.audio().BGMPlay(0);
    AudioSource* music = &SourceOf(scene, "/BGMSound");
    EXPECT_EQ(music->group, MixerGroup::BGM);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->clip.clip->name, "bgm/0");
    f.game.Advance(1);
    f.audio().BGMPlay(1);
    EXPECT_EQ(SoundObjects(scene), (std::vector<std::string>{"BGMSound"}));
    music = &SourceOf(scene, "/BGMSound");
    EXPECT_EQ(music->clip.clip->name, "bgm/1");
    f.game.Advance(1);
    EXPECT_GT(music->Time(), 0.9);
    // More than 0.9 s had played, so a time near zero can only come from a restart.
    f.audio().BGMPlay(1);  // the same piece starts over
    music = &SourceOf(scene, "/BGMSound");
    EXPECT_LT(music->Time(), 0.01);
    f.audio().StopBGM();
    EXPECT_TRUE(SoundObjects(scene).empty());
}

TEST(AudioManager, ASoundNumberOutsideTheListsOrAnEmptyEntryMakesNothingAndStopsNoMusic) {
    ControllerFixture f;
    Scene& scene = f.game.scene();
    f.audio().BGMPlay(1);
    // Each bad number must throw before anything changes: no effect object is made, and music 1 is
    // still playing after music 2 is refused.
    EXPECT_THROW(f.audio().SFXPlay(32), ContentError);
    EXPECT_THROW(f.audio().SFXPlay(31), ContentError);  // an empty entry of the list
    EXPECT_THROW(f.audio().SFXPlay(-1), ContentError);
    EXPECT_THROW(f.audio().BGMPlay(2), ContentError);
    EXPECT_EQ(SoundObjects(scene), (std::vector<std::string>{"BGMSound"}));
    EXPECT_TRUE(SourceOf(scene, "/BGMSound").IsPlaying());
}

TEST(AudioManager, TheFirstManagerStaysInChargeAndALaterCopyDestroysItsOwnObject) {
    ControllerFixture f;
    AudioManager* first = AudioManager::instance;
    EXPECT_TRUE(first->Object().Persistent());
    GameObject& copy = f.game.scene().Create("/AnotherAudioManager");
    copy.AddComponent<AudioManager>();
    // No frame is stepped in between, so the copy's object is already gone when AddComponent
    // returns. The reference `copy` must not be used from here on.
    EXPECT_EQ(f.game.scene().Find("/AnotherAudioManager"), nullptr);
    EXPECT_EQ(AudioManager::instance, first);
    f.audio().SFXPlay(11);
    EXPECT_TRUE(f.game.Played("sfx/11"));
}
