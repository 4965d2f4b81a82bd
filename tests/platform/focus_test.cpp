// The window going away (focus lost, minimised): game time stands still, what was held is let go,
// the sound fades down and holds its place, and everything goes on from there on return.
#include <gtest/gtest.h>

#include <cmath>

#include "probes.h"

using Events = std::vector<std::string>;

namespace {

// Counts its frames and, once started, notes a routine's wait of one second and a delayed call of
// one second ending, with the game time they ended at.
class Clockwork : public Component {
public:
    int frames = 0;
    void OnFrame() override { ++frames; }
    void Begin() {
        StartRoutine(Wait());
        CallLater("call", 1.0, [] { Debug::Log("call at " + std::to_string(std::lround(Time::Now() * 60))); });
    }

private:
    Routine Wait() {
        co_await Seconds(1.0);
        Debug::Log("routine at " + std::to_string(std::lround(Time::Now() * 60)));
    }
};

const char* kDesk = R"([
  {"name": "Camera", "position": [0, 0, -1000], "camera": {}},
  {"name": "Box", "collider": {"box": [200, 200]}, "components": [{"type": "Recorder"}, {"type": "Clockwork"}]}
])";

HeadlessGame Desk() {
    HeadlessGame game;
    game.registry().Add<Recorder>("Recorder");
    game.registry().Add<Clockwork>("Clockwork");
    game.LoadText(kDesk);
    game.Step();
    return game;
}

// Root mean square of the last `frames` audio frames captured.
double Loudness(const HeadlessGame& game, int frames) {
    const std::vector<float>& a = const_cast<HeadlessGame&>(game).backend().audio;
    const size_t n = std::min(a.size(), size_t(frames) * 2);
    double sum = 0;
    for (size_t i = a.size() - n; i < a.size(); ++i) sum += double(a[i]) * a[i];
    return n ? std::sqrt(sum / double(n)) : 0;
}

}  // namespace

TEST(Focus, GameTimeStandsStillWhileTheWindowIsAwayAndGoesOnWhereItWas) {
    HeadlessGame game = Desk();
    auto& clockwork = game.Object("/Box").GetComponent<Clockwork>();
    clockwork.Begin();  // at frame 1: both are due at frame 61
    game.Step(30);
    const double now = Time::Now();
    const long long frame = Time::Frame();

    game.FocusLost();
    const int framesSeen = clockwork.frames;
    game.Step();  // the frame that lets go still runs
    EXPECT_TRUE(game.engine().Paused());
    game.Advance(10);
    EXPECT_EQ(Time::Now(), now + double(game.backend().Step()));
    EXPECT_EQ(Time::Frame(), frame + 1);
    EXPECT_EQ(clockwork.frames, framesSeen + 1);
    EXPECT_TRUE(game.log().DebugLines().empty());

    game.FocusBack();
    game.Step(28);  // frames 33 to 60 of game time
    EXPECT_FALSE(game.engine().Paused());
    EXPECT_TRUE(game.log().DebugLines().empty());
    game.Step();
    EXPECT_EQ(game.log().DebugLines(), (Events{"routine at 61", "call at 61"}));
}

TEST(Focus, WhatIsHeldWhenTheFocusGoesIsLetGoWithoutAClick) {
    RecorderSink rec;
    HeadlessGame game = Desk();
    const Input& input = game.engine().GetInput();
    game.Press("/Box");
    game.KeyDown(Key::Left);
    game.PadDown(PadButton::B);  // Escape
    game.Step();
    ASSERT_TRUE(input.KeyHeld(Key::Left));
    ASSERT_TRUE(input.KeyHeld(Key::Escape));
    rec.Clear();

    game.FocusLost();
    game.Step();
    EXPECT_EQ(rec.events, (Events{"Box:Up"}));  // released, not clicked
    EXPECT_TRUE(input.KeyWentUp(Key::Left));
    EXPECT_TRUE(input.KeyWentUp(Key::Escape));
    EXPECT_FALSE(input.PointerHeld());

    game.Advance(1);
    game.FocusBack();
    game.Step(2);
    EXPECT_EQ(rec.events, (Events{"Box:Up"}));
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_FALSE(input.KeyHeld(Key::Left));
    EXPECT_FALSE(input.KeyHeld(Key::Escape));
}

TEST(Focus, TheSoundFadesDownHoldsItsPlaceAndFadesBackUp) {
    HeadlessGame game = Desk();
    game.backend().captureAudio = true;
    ClipPtr music = game.AddClip("bgm/0", 30);
    const VoiceId voice = game.audio().Play(music, MixerGroup::BGM, true);
    game.Step(30);
    const int perFrame = 800;  // audio frames a video frame at 48 kHz and 60 Hz
    const double level = Loudness(game, perFrame);
    ASSERT_GT(level, 0.01);

    game.FocusLost();
    game.Step(6);  // 0.1 s into the fade, which starts with the frame that lets go: quieter, not silent
    EXPECT_LT(Loudness(game, perFrame), level * 0.9);
    EXPECT_GT(Loudness(game, perFrame), level * 0.5);
    game.Advance(AudioMixer::kPauseFadeSeconds);
    EXPECT_EQ(Loudness(game, perFrame), 0);
    const double held = game.audio().PlaybackTime(voice);
    EXPECT_NEAR(held, 0.5 + AudioMixer::kPauseFadeSeconds, 1.0 / 60);
    game.Advance(5);
    EXPECT_EQ(Loudness(game, 5 * 48000), 0);
    EXPECT_EQ(game.audio().PlaybackTime(voice), held);
    EXPECT_TRUE(game.audio().IsPlaying(voice));

    game.FocusBack();
    game.Step(6);
    EXPECT_GT(Loudness(game, perFrame), 0);
    EXPECT_LT(Loudness(game, perFrame), level * 0.5);
    game.Advance(AudioMixer::kPauseFadeSeconds);
    EXPECT_NEAR(Loudness(game, perFrame), level, level * 0.1);
    EXPECT_NEAR(game.audio().PlaybackTime(voice), held + 0.1 + AudioMixer::kPauseFadeSeconds, 1.0 / 60);
}
