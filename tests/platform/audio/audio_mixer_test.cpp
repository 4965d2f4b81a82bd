/*
 * Drives AudioMixer and AudioClip with small synthetic clips and compares the floats that come
 * out, without an audio device. A test builds a clip, hands it to Play, keeps the VoiceId that
 * comes back and pulls stereo frames through Render; rendering is what moves voices, glides, fades
 * and the limiter forward, so the order of Play, Render, setter and Stop calls is part of what
 * each case checks. Where a result must not depend on how the work is done (block size, clip
 * storage, late readiness), two mixers are given the same voices and their outputs are compared.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace {

constexpr int kRate = 48000;
// 48000 / 200 = 240 frames. Gain glides and the fade after Stop are both expected to be complete
// within this many frames.
constexpr int kFiveMs = kRate / 200;

// For stereo the samples are interleaved, so their count should be a multiple of the channels. The
// clip's `ready` future is left as constructed, and such a clip plays at once.
ClipPtr Clip(std::vector<float> samples, int channels = 1, int rate = kRate,
             std::string name = "sfx/test") {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples = std::move(samples);
    return clip;
}

// A flat level turns output into a direct reading of the gain: 0.125 out of a 0.5 clip means a
// gain of 0.25.
ClipPtr Constant(float value, int frames, int rate = kRate) {
    return Clip(std::vector<float>(frames, value), 1, rate);
}

// Mono at the output rate, starting at phase 0, so no resampling blurs comparisons with the clip's
// own samples. The phase is computed in double and narrowed at the end, which keeps it accurate
// over long clips.
ClipPtr Sine(float amplitude, double hz, int frames) {
    std::vector<float> s(frames);
    for (int i = 0; i < frames; ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / kRate));
    return Clip(std::move(s));
}

// Interleaved L R, rendered in blocks of `block` frames the way a backend would.
std::vector<float> Render(AudioMixer& mixer, int frames, int block = 1024) {
    // Two floats per frame. The last block is cut to what remains: 1500 frames in blocks of 333
    // become four full blocks and one of 168. A second call on the same mixer continues where the
    // first ended, which many tests below rely on.
    std::vector<float> out(2 * static_cast<size_t>(frames));
    for (int done = 0; done < frames; done += block)
        mixer.Render(out.data() + 2 * done, std::min(block, frames - done));
    return out;
}

// Takes a frame number, not a sample index; the right side of the same frame is at 2 * frame + 1.
float Left(const std::vector<float>& out, int frame) { return out[2 * frame]; }

}  // namespace

// Gains are 10^(dB / 20), so -6.0206 dB is a factor of 0.5. With master and BGM both at that level
// and a volume of 0.5, the 0.5 clip comes out as 0.5 * 0.5 * 0.5 * 0.5 = 0.0625. From -80 dB
// downwards the result must be exactly zero, not the 0.0001 that the formula gives.
TEST(AudioMixer, GainIsMasterTimesGroupTimesVolumeFromTheFirstSample) {
    struct Row {
        const char* what;
        float masterDb, bgmDb, sfxDb;
        MixerGroup group;
        float volume;
        float expected;  // output of a constant 0.5 clip
    };
    const Row rows[] = {
        {"all at 0 dB is unity", 0, 0, 0, MixerGroup::SFX, 1, 0.5f},
        {"-6.02 dB halves", 0, 0, -6.0206f, MixerGroup::SFX, 1, 0.25f},
        {"-20 dB is a tenth", 0, 0, -20, MixerGroup::SFX, 1, 0.05f},
        {"the other group's setting does not apply", 0, -6.0206f, 0, MixerGroup::SFX, 1, 0.5f},
        {"BGM takes BGMVolume", 0, -6.0206f, 0, MixerGroup::BGM, 1, 0.25f},
        {"master and group multiply", -6.0206f, 0, -6.0206f, MixerGroup::SFX, 1, 0.125f},
        {"the voice's volume multiplies too", -6.0206f, -6.0206f, 0, MixerGroup::BGM, 0.5f, 0.0625f},
        {"-80 dB is silence", 0, 0, -80, MixerGroup::SFX, 1, 0},
        {"below -80 dB is silence", 0, -120, 0, MixerGroup::BGM, 1, 0},
        {"a silent master silences every group", -80, 0, 0, MixerGroup::BGM, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AudioMixer mixer;
        // All three settings are made before the first block is rendered, so frame 0 must already
        // have the final gain. Changing them after rendering starts a glide instead, which the
        // next test covers.
        ASSERT_TRUE(mixer.SetFloat("MasterVolume", row.masterDb));
        ASSERT_TRUE(mixer.SetFloat("BGMVolume", row.bgmDb));
        ASSERT_TRUE(mixer.SetFloat("SFXVolume", row.sfxDb));
        mixer.Play(Constant(0.5f, kRate), row.group, false, row.volume);
        const auto out = Render(mixer, 1000);
        for (int frame : {0, 1, 999}) {  // frame 0: a voice starts at its full gain
            EXPECT_NEAR(out[2 * frame], row.expected, 1e-4f) << "frame " << frame;
            EXPECT_NEAR(out[2 * frame + 1], row.expected, 1e-4f) << "frame " << frame;
        }
        if (row.expected == 0) {
            EXPECT_EQ(Left(out, 999), 0.0f);  // silence, not just quiet
        }
    }
}

TEST(AudioMixer, GainChangesGlideOverFiveMilliseconds) {
    AudioMixer mixer;
    // Looping keeps the one-second clip alive through the more than one second rendered below.
    const VoiceId id = mixer.Play(Constant(0.5f, kRate), MixerGroup::SFX, true);
    Render(mixer, 100);

    // Check one glide: starts at once, moves in small even steps, arrives within 5 ms, stays.
    auto expectGlide = [&](float from, float to) {
        // Twice the glide length: the first 240 frames should hold the whole change, and the other
        // 240 show that the level then stays put.
        const auto out = Render(mixer, 2 * kFiveMs);
        // An even glide from 0.5 to 0 over 240 frames moves about 0.0021 a frame; the extra 1%
        // leaves room for float rounding. A jump, or a glide squeezed into fewer frames, exceeds
        // it.
        const float maxStep = std::fabs(to - from) / kFiveMs * 1.01f;
        float previous = from;
        for (int f = 0; f < 2 * kFiveMs; ++f) {
            const float now = Left(out, f);
            EXPECT_LE(std::fabs(now - previous), maxStep) << "frame " << f;
            // Checked from frame 0, so the first frame after the change must already have moved.
            // It also means that `from` and `to` have to differ.
            EXPECT_NE(now, from) << "frame " << f;
            previous = now;
        }
        // Frame 239 is the 240th step, the last one the glide may use. The check after it is
        // exact, so the level must not creep on towards its target once it has arrived.
        EXPECT_NEAR(Left(out, kFiveMs - 1), to, 1e-6f);
        EXPECT_EQ(Left(out, 2 * kFiveMs - 1), Left(out, kFiveMs - 1));
    };

    mixer.SetFloat("SFXVolume", -80);
    expectGlide(0.5f, 0);
    EXPECT_TRUE(mixer.IsPlaying(id)) << "muting a group does not stop its voices";
    Render(mixer, kRate + 1000);  // and a muted loop keeps its place, across the seam too
    // The muted voice has read 100 + 480 + 49000 = 49580 frames. One lap of the 48000-frame clip
    // drops out, leaving 1580, which is 100 + 480 + 1000.
    EXPECT_DOUBLE_EQ(mixer.PlaybackTime(id), (100 + 2 * kFiveMs + 1000) / double(kRate));
    mixer.SetFloat("SFXVolume", 0);
    expectGlide(0, 0.5f);
    mixer.SetFloat("MasterVolume", -6.0206f);
    expectGlide(0.5f, 0.25f);
    // The master still halves the 0.5 clip here, so a voice volume of 2 brings it back from 0.25
    // to 0.5. Volumes above 1 therefore have to amplify rather than be clamped, and they glide
    // like the mixer settings do.
    mixer.SetVolume(id, 2);
    expectGlide(0.25f, 0.5f);
}

// Both voices sound together, so each output is a sum. In frame 0 the mono sample 0.1 goes to both
// sides, giving 0.1 + 0.2 on the left and 0.1 - 0.2 on the right.
TEST(AudioMixer, MonoGoesToBothSidesAndStereoKeepsItsSides) {
    AudioMixer mixer;
    mixer.Play(Clip({0.1f, -0.3f, 0.5f}), MixerGroup::SFX, false);
    mixer.Play(Clip({0.2f, -0.2f, 0.4f, 0.0f, -0.6f, 0.1f}, 2), MixerGroup::BGM, false);
    const auto out = Render(mixer, 3);
    const std::vector<float> expected = {0.1f + 0.2f, 0.1f - 0.2f, -0.3f + 0.4f, -0.3f + 0.0f,
                                         0.5f - 0.6f, 0.5f + 0.1f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
}

TEST(AudioMixer, OneShotEndsAfterExactlyItsLength) {
    {
        AudioMixer mixer;
        mixer.Play(Constant(0.5f, 1000), MixerGroup::SFX, false);
        // Three blocks of 333 end at frame 999, so the clip's last frame is the first of the
        // fourth block and the voice has to end in the middle of a block, leaving the rest silent.
        const auto out = Render(mixer, 1500, 333);
        for (int f = 0; f < 1500; ++f) EXPECT_EQ(Left(out, f), f < 1000 ? 0.5f : 0.0f) << f;
        EXPECT_EQ(mixer.VoiceCount(), 0);
    }
    AudioMixer mixer;
    const VoiceId id = mixer.Play(Constant(0.5f, 1000), MixerGroup::SFX, false);
    // Stops one frame short of the end, to show that the voice counts as playing until its last
    // frame has been rendered and no longer.
    Render(mixer, 999);
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_DOUBLE_EQ(mixer.PlaybackTime(id), 999.0 / kRate);
    const auto last = Render(mixer, 1);
    EXPECT_EQ(Left(last, 0), 0.5f);
    EXPECT_FALSE(mixer.IsPlaying(id));
    // The time falls back to 0 once a voice has ended; it does not stay at the clip's length.
    EXPECT_EQ(mixer.PlaybackTime(id), 0);
}

TEST(AudioMixer, LoopRepeatsTheClipWithoutAGap) {
    std::vector<float> samples(101);  // an odd length, so the seam falls mid-block
    // The samples stay below about 0.75, so the limiter leaves them alone and the comparisons
    // below can be exact.
    for (int i = 0; i < 101; ++i) samples[i] = 0.05f + 0.6f * std::sin(0.37f * i) + 0.001f * i;
    AudioMixer mixer;
    const VoiceId id = mixer.Play(Clip(samples), MixerGroup::BGM, true);
    // With blocks of 37 the first seam, at frame 101, is the 28th frame of the third block.
    const auto out = Render(mixer, 1000, 37);
    for (int f = 0; f < 1000; ++f) {
        ASSERT_EQ(Left(out, f), samples[f % 101]) << "frame " << f;
        ASSERT_EQ(out[2 * f + 1], samples[f % 101]) << "frame " << f;
    }
    EXPECT_TRUE(mixer.IsPlaying(id));
    // 1000 frames are nine whole laps of 101 and 91 more, so the reported time is the position
    // within the clip, not the total time played.
    EXPECT_DOUBLE_EQ(mixer.PlaybackTime(id), (1000 % 101) / double(kRate));
}

TEST(AudioMixer, StopFadesOutOverFiveMillisecondsInsteadOfCutting) {
    AudioMixer mixer;
    const VoiceId id = mixer.Play(Sine(0.5f, 440, kRate), MixerGroup::SFX, false);
    auto out = Render(mixer, 1000);  // ends at 0.43, where a hard cut would jump by that much
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsPlaying(id)) << "stopped at once, even while the tail fades";
    const auto tail = Render(mixer, 1000);
    // Joining the two renders puts frames 999 and 1000 side by side, so the step check also covers
    // the moment of the stop.
    out.insert(out.end(), tail.begin(), tail.end());

    // A 440 Hz sine at 0.5 moves at most 0.029 per sample; the fade adds 0.5 / 240 at most.
    for (int f = 1; f < 2000; ++f)
        ASSERT_LE(std::fabs(Left(out, f) - Left(out, f - 1)), 0.032f) << "frame " << f;
    EXPECT_GT(std::fabs(Left(out, 1000)), 0.4f) << "the fade starts from the full level";
    // The fade may use frames 1000 to 1239; from 1240 on the output has to be exactly zero.
    for (int f = 1000 + kFiveMs; f < 2000; ++f) ASSERT_EQ(Left(out, f), 0.0f) << "frame " << f;
    EXPECT_EQ(mixer.VoiceCount(), 0) << "a faded voice is released";
}

// The three levels are powers of two and sum without rounding. Once the SFX voices have faded, the
// music alone must therefore read exactly 0.25.
TEST(AudioMixer, StopGroupStopsOnlyThatGroupAndStopAllStopsEverything) {
    AudioMixer mixer;
    const VoiceId music = mixer.Play(Constant(0.25f, kRate), MixerGroup::BGM, true);
    const VoiceId door = mixer.Play(Constant(0.125f, kRate), MixerGroup::SFX, false);
    const VoiceId bell = mixer.Play(Constant(0.125f, kRate), MixerGroup::SFX, true);
    mixer.StopGroup(MixerGroup::SFX);
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_FALSE(mixer.IsPlaying(door));
    EXPECT_FALSE(mixer.IsPlaying(bell));
    const auto out = Render(mixer, 2 * kFiveMs);
    EXPECT_EQ(Left(out, 2 * kFiveMs - 1), 0.25f);
    EXPECT_EQ(mixer.VoiceCount(), 1);

    mixer.StopAll();
    EXPECT_FALSE(mixer.IsPlaying(music));
    Render(mixer, 2 * kFiveMs);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    mixer.Stop(music);  // stopping what already ended, or nothing, is harmless
    mixer.Stop(0);
}

TEST(AudioMixer, FortyFullScaleVoicesStayUnderFullScaleAndKeepTheirShape) {
    constexpr int kFrames = kRate / 2;
    AudioMixer mixer;
    // One clip is shared by all forty voices, and they start in phase. The raw sum therefore peaks
    // near 40, and the limiter has to bring it under 1.
    const ClipPtr hit = Sine(1.0f, 440, kFrames);
    for (int i = 0; i < 40; ++i) mixer.Play(hit, MixerGroup::SFX, false);
    const auto out = Render(mixer, kFrames);

    for (float x : out) ASSERT_TRUE(std::isfinite(x) && std::fabs(x) <= 1.0f) << x;

    // After the first 50 ms the limiter has settled: the output must still be a sine (a hard
    // clip would square it off, correlation ≈ 0.90) and still loud.
    double cross = 0, outEnergy = 0, sineEnergy = 0, peak = 0;
    // The first 2400 frames are skipped because the limiter is still settling there. Bounds and
    // finiteness, on the other hand, were checked above from the very first sample.
    for (int f = kRate / 20; f < kFrames; ++f) {
        const double y = Left(out, f), s = hit->samples[f];
        cross += y * s;
        outEnergy += y * y;
        sineEnergy += s * s;
        peak = std::max(peak, std::fabs(y));
    }
    // The normalised correlation ignores overall level and measures shape only: a sine scaled down
    // by any constant gain scores 1. The peak check beside it is what rules out a limiter that
    // simply turns everything far down.
    EXPECT_GT(cross / std::sqrt(outEnergy * sineEnergy), 0.999);
    EXPECT_GT(peak, 0.9);
}

TEST(AudioMixer, QuietSumsPassUnchangedOnceTheLimiterHasRecovered) {
    AudioMixer mixer;
    for (int i = 0; i < 3; ++i) mixer.Play(Constant(0.25f, kRate), MixerGroup::SFX, false);
    EXPECT_EQ(Left(Render(mixer, 10), 9), 0.75f) << "below the knee, bit for bit";

    AudioMixer loudFirst;
    // Eight voices at 0.5 sum to 4 for 4800 frames, and the next render consumes exactly that
    // many. The burst is over when the 0.75 voice starts, so only the limiter's remembered state
    // can lower frame 0.
    for (int i = 0; i < 8; ++i) loudFirst.Play(Constant(0.5f, kRate / 10), MixerGroup::SFX, false);
    Render(loudFirst, kRate / 10);
    loudFirst.Play(Constant(0.75f, kRate), MixerGroup::SFX, false);
    const auto out = Render(loudFirst, kRate);
    EXPECT_LT(Left(out, 0), 0.75f) << "just after a loud burst the limiter still holds";
    // Exact equality: after recovery the gain has to be 1 itself, not a value that only approaches
    // it.
    EXPECT_EQ(Left(out, kRate - 1), 0.75f) << "a second later it has let go";
}

TEST(AudioMixer, ResamplingKeepsTheLengthInSeconds) {
    struct Row {
        int rate, frames, outputFrames;
    };
    // Output frames are frames * 48000 / rate. For example, 11025 frames at 44100 Hz last 0.25 s,
    // which is 12000 output frames.
    const Row rows[] = {{24000, 24000, 48000}, {44100, 11025, 12000}, {96000, 24000, 12000},
                        {22050, 2205, 4800}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rate);
        AudioMixer mixer;
        const VoiceId id = mixer.Play(Constant(0.5f, row.frames, row.rate), MixerGroup::SFX, false);
        Render(mixer, row.outputFrames / 2);
        // PlaybackTime is in seconds of the clip, so half the output must give half the clip's
        // duration whatever its rate. The tolerance is one clip frame.
        EXPECT_NEAR(mixer.PlaybackTime(id), 0.5 * row.frames / row.rate, 1.0 / row.rate);
        // Asks for the full length again although only half is left, so the end falls inside this
        // render. The clip is a constant 0.5, which makes the first zero sample the end of the
        // voice.
        const auto out = Render(mixer, row.outputFrames);
        int sounding = 0;
        while (sounding < row.outputFrames && Left(out, sounding) != 0) ++sounding;
        EXPECT_NEAR(sounding + row.outputFrames / 2, row.outputFrames, 1);
        EXPECT_FALSE(mixer.IsPlaying(id));
    }
}

TEST(AudioMixer, ResamplingInterpolatesAndAcrossTheLoopSeam) {
    const std::vector<float> halfRate = {0.1f, 0.3f, 0.5f, 0.7f};
    {
        AudioMixer mixer;
        mixer.Play(Clip(halfRate, 1, kRate / 2), MixerGroup::SFX, false);
        const auto out = Render(mixer, 10);
        // At half the output rate each output frame advances half a clip frame: frame 1 is midway
        // between 0.1 and 0.3, giving 0.2. Frame 7 is at position 3.5, past the last sample, and
        // blends 0.7 with silence into 0.35.
        const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.35f, 0, 0};
        for (int f = 0; f < 10; ++f) EXPECT_FLOAT_EQ(Left(out, f), expected[f]) << f;
    }
    {
        AudioMixer mixer;
        mixer.Play(Clip(halfRate, 1, kRate / 2), MixerGroup::SFX, true);
        const auto out = Render(mixer, 10, 3);
        // In a loop the neighbour of the last sample is the first, so frame 7 is (0.7 + 0.1) / 2 =
        // 0.4 and frame 8 is back at 0.1. Blocks of 3 put that seam in the middle of the third
        // block.
        const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.4f, 0.1f, 0.2f};
        for (int f = 0; f < 10; ++f) EXPECT_FLOAT_EQ(Left(out, f), expected[f]) << f;
    }
    // At 44.1 kHz the read position falls between frames everywhere: a ramp stays a ramp.
    std::vector<float> ramp(700);
    for (int i = 0; i < 700; ++i) ramp[i] = i / 1000.0f;
    AudioMixer mixer;
    mixer.Play(Clip(ramp, 1, 44100), MixerGroup::SFX, false);
    const auto out = Render(mixer, 800);
    // Each output frame advances 44100 / 48000 = 0.91875 clip frames. The loop stops before
    // position 699, the last sample, because beyond it the ramp has no next sample to interpolate
    // towards.
    for (int f = 0; f * 44100.0 / kRate < 699; ++f)
        ASSERT_NEAR(Left(out, f), f * 44100.0 / kRate / 1000, 1e-6) << "frame " << f;
}

// Voices and the limiter carry their state from block to block: a scene rendered in one block
// and in uneven pieces, with seams, ends and clips shorter than one step falling anywhere,
// comes out the same to the bit.
TEST(AudioMixer, OutputDoesNotDependOnTheBlockSize) {
    std::mt19937 random(20240611);  // raw mt19937 output is the same on every platform
    // Gives 0 to count - 1. Keep to one draw per full expression: C++ does not fix the order in
    // which function arguments are evaluated, so two draws in one call could build different
    // scenes with different compilers.
    auto pick = [&random](uint32_t count) { return static_cast<int>(random() % count); };
    const int rates[] = {8000, 22050, 24000, 44100, 48000, 96000, 192000};
    for (int scene = 0; scene < 20; ++scene) {
        SCOPED_TRACE(scene);
        AudioMixer whole, pieces;
        for (int voice = 0; voice < 6; ++voice) {
            const int channels = 1 + pick(2);
            // The first voice is only 1 to 3 frames long. At 192000 Hz one output step covers 4
            // clip frames, so such a clip can be over before the second output frame.
            const int frames = voice == 0 ? 1 + pick(3) : 1 + pick(3000);
            std::vector<float> samples(frames * channels);
            for (float& x : samples) x = (pick(2001) - 1000) / 1000.0f;
            const ClipPtr clip = Clip(std::move(samples), channels, rates[pick(7)]);
            const bool loop = pick(2) == 1;
            // Volumes run from 0.1 to 0.29. Six voices can add up to more than full scale, so a
            // scene may also bring the limiter into play.
            const float volume = 0.1f + pick(20) / 100.0f;
            whole.Play(clip, MixerGroup::SFX, loop, volume);
            pieces.Play(clip, MixerGroup::SFX, loop, volume);
        }
        const auto expected = Render(whole, 8000, 8000);
        std::vector<float> out(expected.size());
        for (int done = 0; done < 8000;) {
            // Between 1 and 700 frames, cut so that the total is exactly 8000. These draws come
            // from the same generator as the scenes, so adding or removing one changes all the
            // scenes after it.
            const int block = std::min(1 + pick(700), 8000 - done);
            pieces.Render(out.data() + 2 * done, block);
            done += block;
        }
        for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], expected[i]) << "sample " << i;
        EXPECT_EQ(pieces.VoiceCount(), whole.VoiceCount());
    }
}

// The library keeps clips at 16 bits: they must play as the floats they were made from, through
// every path of the mixer (straight copies, interpolation, the loop's seam, the end).
TEST(AudioMixer, ASixteenBitClipPlaysAsItsFloats) {
    struct Case {
        int channels, rate;
        bool loop;
    };
    // The output of 3000 frames is long enough for every case to pass the end of its 997-frame
    // clip: the one-shots finish, and the loops wrap at least twice.
    const Case cases[] = {{1, kRate, false}, {2, kRate, true}, {1, 44100, true}, {2, 22050, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " ch " << c.rate << " Hz loop " << c.loop);
        std::vector<float> samples(size_t(997 * c.channels));
        // Odd samples keep their sign and even ones are halved and flipped, so in a stereo clip
        // the two sides differ and swapping them would show.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.9f * std::sin(0.05f * float(i)) * (i % 2 ? 1 : -0.5f);
        const ClipPtr floats = Clip(samples, c.channels, c.rate);
        // Converts a copy, because StoreAs16Bit gives up the floats and the original is still
        // needed as the reference.
        auto sixteen = std::make_shared<AudioClip>(*floats);
        sixteen->StoreAs16Bit();
        ASSERT_EQ(sixteen->samples.capacity(), 0u);  // the floats' memory is given back, not just cleared
        ASSERT_EQ(sixteen->Frames(), floats->Frames());
        AudioMixer a, b;
        a.Play(floats, MixerGroup::SFX, c.loop, 0.8f);
        b.Play(sixteen, MixerGroup::SFX, c.loop, 0.8f);
        const auto expected = Render(a, 3000, 512), out = Render(b, 3000, 512);
        // The tolerance is one step of the 16-bit scale. Exact equality cannot be asked for, since
        // the conversion rounds each sample.
        for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], expected[i], 1.0 / 32767) << "sample " << i;
        EXPECT_EQ(a.VoiceCount(), b.VoiceCount());
    }
}

TEST(AudioMixer, ParametersAreKnownByTheirExactNames) {
    AudioMixer mixer;
    // Starts away from the default of 0 dB, so the first GetFloat has to write the value for the
    // check to pass.
    float db = 1;
    for (const char* name : {"MasterVolume", "BGMVolume", "SFXVolume"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(mixer.GetFloat(name, db));
        EXPECT_EQ(db, 0.0f);
        EXPECT_TRUE(mixer.SetFloat(name, -12.5f));
        EXPECT_TRUE(mixer.GetFloat(name, db));
        EXPECT_EQ(db, -12.5f);
        EXPECT_FALSE(mixer.SetFloat(name, std::nanf(""))) << "a NaN would silence the mix for good";
        EXPECT_TRUE(mixer.GetFloat(name, db));
        EXPECT_EQ(db, -12.5f);
    }
    // Near misses: wrong case, a bare prefix and a trailing space must all be refused. The 7 put
    // in `db` shows that a failed GetFloat leaves its output argument untouched.
    for (const char* name : {"", "masterVolume", "Master", "SFXVolume ", "VoiceVolume"}) {
        SCOPED_TRACE(name);
        db = 7;
        EXPECT_FALSE(mixer.SetFloat(name, -3));
        EXPECT_FALSE(mixer.GetFloat(name, db));
        EXPECT_EQ(db, 7.0f);
    }
}

TEST(AudioMixer, HistoryHasOneRecordPerPlayGivenAClip) {
    AudioMixer mixer;
    const VoiceId a = mixer.Play(Clip({0.1f}, 1, kRate, "sfx/29"), MixerGroup::SFX, false, 0.5f, 1.25);
    const VoiceId b = mixer.Play(Clip({0.1f}, 1, kRate, "bgm/0"), MixerGroup::BGM, true, 1.0f, 2.0);
    // An empty clip yields id 0 but is still recorded, while a null clip leaves no record. That is
    // why four Play calls make three entries.
    const VoiceId empty = mixer.Play(Clip({}, 1, kRate, "sfx/empty"), MixerGroup::SFX, false);
    const VoiceId none = mixer.Play(nullptr, MixerGroup::SFX, false);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(empty, 0u) << "nothing to play";
    EXPECT_EQ(none, 0u);
    EXPECT_FALSE(mixer.IsPlaying(0));

    const auto& h = mixer.History();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].clip, "sfx/29");
    EXPECT_EQ(h[0].group, MixerGroup::SFX);
    EXPECT_FALSE(h[0].loop);
    EXPECT_EQ(h[0].volume, 0.5f);
    // The last argument of Play is a time supplied by the caller and stored as given; it does not
    // come from the number of frames rendered.
    EXPECT_EQ(h[0].time, 1.25);
    EXPECT_EQ(h[1].clip, "bgm/0");
    EXPECT_EQ(h[1].group, MixerGroup::BGM);
    EXPECT_TRUE(h[1].loop);
    EXPECT_EQ(h[2].clip, "sfx/empty");
    Render(mixer, 10);
    EXPECT_EQ(mixer.History().size(), 3u) << "rendering records nothing";
    mixer.ClearHistory();
    EXPECT_TRUE(mixer.History().empty());
}

// A clip still being synthesised is played without waiting for it: silent until it is done, then
// from its first sample, exactly as if it had been ready; stopped before then, it is never heard.
TEST(AudioMixer, AClipStillBeingMadePlaysFromItsStartOnceDone) {
    const ClipPtr ready = Sine(0.5f, 440, 3000);
    for (bool stopEarly : {false, true}) {
        SCOPED_TRACE(stopEarly ? "stopped while pending" : "played");
        std::promise<void> done;
        auto pending = std::make_shared<AudioClip>();
        pending->name = "bgm/test";
        pending->ready = done.get_future().share();
        AudioMixer mixer;
        // Play has to return a real id at once although the clip has no samples yet. The voice
        // counts as playing, with its time held at 0, so the caller can stop it like any other.
        const VoiceId id = mixer.Play(pending, MixerGroup::BGM, false, 0.7f);
        ASSERT_NE(id, 0u);
        EXPECT_TRUE(mixer.IsPlaying(id));
        EXPECT_EQ(mixer.PlaybackTime(id), 0.0);
        for (float s : Render(mixer, 700, 256)) ASSERT_EQ(s, 0.0f);
        if (stopEarly) mixer.Stop(id);

        // What the synthesiser does when the clip is done.
        pending->sampleRate = ready->sampleRate;
        pending->channels = ready->channels;
        pending->samples = ready->samples;
        // Must come after the clip's fields are filled in. Setting the promise is what publishes
        // them to whoever holds the future; signalling first would let a reader see a half-written
        // clip.
        done.set_value();

        const auto out = Render(mixer, 4000, 512);
        if (stopEarly) {
            for (float s : out) ASSERT_EQ(s, 0.0f);
            EXPECT_EQ(mixer.VoiceCount(), 0);
            continue;
        }
        // The reference starts the finished clip from a fresh mixer. The outputs can match only if
        // the 700 silent frames used up none of the pending clip and its gain starts at the full
        // 0.7.
        AudioMixer reference;
        reference.Play(ready, MixerGroup::BGM, false, 0.7f);
        const auto expected = Render(reference, 4000, 512);
        for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], expected[i]) << "sample " << i;
        EXPECT_FALSE(mixer.IsPlaying(id));  // and it ended after exactly its length
    }
}

namespace {

constexpr int kBlock = PackedPcm::kBlockFrames;

// Something like the library's music: two partials a side, a little noise, seeded.
std::vector<float> Music(int frames, int channels) {
    // The generator is created anew with a fixed seed, so equal arguments give equal samples on
    // each call. The noise is at most 0.001, small beside the partials, and the two sides differ
    // in pitch and phase.
    std::mt19937 random(977);
    std::vector<float> s;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s.push_back(0.4f * std::sin(0.0291f * (1 + 0.01f * c) * float(i)) + 0.2f * std::sin(0.00731f * float(i) + float(c)) +
                        float(int(random() % 201) - 100) * 1e-5f);
    return s;
}

std::shared_ptr<AudioClip> SixteenBit(std::vector<float> samples, int channels, int rate = kRate) {
    // Copies the clip into an object of its own that the caller may go on changing, for instance
    // with Pack.
    auto clip = std::make_shared<AudioClip>(*Clip(std::move(samples), channels, rate));
    clip->StoreAs16Bit();
    return clip;
}

}  // namespace

TEST(AudioClip, PacksOnlyWhenThatMakesItSmallerAndKeepsEverySample) {
    std::mt19937 random(5);
    std::vector<float> noise(size_t(3 * kBlock));
    // Draws whole 16-bit levels from -32767 to 32767 and scales them to -1 to 1. Neighbouring
    // samples have nothing in common, which leaves packing nothing to gain.
    for (float& x : noise) x = float(int(random() % 65535) - 32767) / 32767.0f;
    struct Row {
        const char* what;
        std::vector<float> samples;
        int channels;
        bool packs;
    };
    const Row rows[] = {
        {"a mono piece of a few blocks", Music(3 * kBlock + 5, 1), 1, true},
        {"a stereo piece", Music(2 * kBlock + 1, 2), 2, true},
        {"exactly one block", Music(kBlock, 1), 1, true},
        {"shorter than a block", Music(kBlock - 1, 2), 2, false},
        {"full-scale noise, which packing would not shrink", noise, 1, false},
        {"stereo with a stray sample past its last frame", [] { auto s = Music(2 * kBlock, 2); s.push_back(0.5f); return s; }(), 2,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto clip = SixteenBit(row.samples, row.channels);
        // Copied before Pack, which empties pcm16 when it succeeds. Frames and bytes are noted
        // here for the same reason.
        const std::vector<int16_t> pcm16 = clip->pcm16;
        const int frames = clip->Frames();
        const size_t bytes = clip->Bytes();
        ASSERT_EQ(bytes, pcm16.size() * sizeof(int16_t));
        clip->Pack();
        // A frame count above zero in `packed` is how a clip shows that it is packed. Pcm16 must
        // return the same samples in either form, so callers need not ask which one is in use.
        EXPECT_EQ(clip->packed.Frames() > 0, row.packs);
        EXPECT_EQ(clip->Frames(), frames);
        EXPECT_EQ(clip->Pcm16(), pcm16);
        if (row.packs) {
            EXPECT_EQ(clip->pcm16.capacity(), 0u) << "pcm16's memory is given back, not just cleared";
            EXPECT_EQ(clip->Bytes(), clip->packed.Bytes());
            EXPECT_LT(clip->Bytes(), bytes);
        } else {
            EXPECT_EQ(clip->pcm16, pcm16);
            EXPECT_EQ(clip->Bytes(), bytes);
        }
    }
    // A clip of floats has no pcm16 to pack; Pcm16 rounds them as StoreAs16Bit would.
    const ClipPtr floats = Clip(Music(2 * kBlock, 1));
    auto same = std::make_shared<AudioClip>(*floats);
    same->Pack();
    EXPECT_EQ(same->samples, floats->samples);
    EXPECT_EQ(same->packed.Frames(), 0);
    EXPECT_EQ(same->Bytes(), floats->samples.capacity() * sizeof(float));
    EXPECT_EQ(floats->Pcm16(), SixteenBit(floats->samples, 1)->pcm16);
}

// A packed clip is read a block at a time: what comes out must be what its 16 bits give, to the
// bit, at every rate, with glides and stops falling across block boundaries, the loop's seam and
// the one-shot's end, and for a clip still being made when it was played.
TEST(AudioMixer, APackedClipSoundsBitForBitAsItsSixteenBits) {
    struct Case {
        const char* what;
        int channels, rate;
        bool loop, stop, pending;
    };
    const Case cases[] = {
        {"mono at the output rate, to its end", 1, kRate, false, false, false},
        {"stereo at the output rate, looping, stopped", 2, kRate, true, true, false},
        {"stereo at 44.1 kHz, looping: every read between frames", 2, 44100, true, false, false},
        {"mono at 22.05 kHz, to its end", 1, 22050, false, false, false},
        {"stereo at 96 kHz, two frames a step, stopped mid-clip", 2, 96000, false, true, false},
        {"mono at 192 kHz, looping", 1, 192000, true, false, false},
        {"stereo at 8 kHz, six steps a frame, to its end", 2, 8000, false, false, false},
        {"stereo still being made when played, looping, stopped", 2, 44100, true, true, true},
        {"mono still being made when played, to its end", 1, kRate, false, false, true},
    };
    // The short last block also keeps the loop's seam away from a block boundary, so reading
    // across the seam and reading across blocks are exercised separately.
    constexpr int kFrames = 3 * kBlock - 993;  // the last block shorter than the others
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<AudioClip> plain = SixteenBit(Music(kFrames, c.channels), c.channels, c.rate);
        auto packed = std::make_shared<AudioClip>(*plain);
        packed->Pack();
        // Without this, a clip that declined to pack would be compared with its own 16-bit form
        // and the test would pass while proving nothing.
        ASSERT_GT(packed->packed.Frames(), 0);
        ASSERT_TRUE(packed->pcm16.empty());

        AudioMixer a, b;
        const VoiceId ida = a.Play(plain, MixerGroup::SFX, c.loop);
        VoiceId idb;
        if (c.pending) {
            // As the synthesiser publishes a clip: packed before its readers are woken.
            std::promise<void> done;
            auto made = std::make_shared<AudioClip>();
            made->ready = done.get_future().share();
            // Played while still empty. No frame is rendered before the promise is set, so this
            // voice starts level with the one in `a` and the outputs can be compared from frame 0.
            idb = b.Play(made, MixerGroup::SFX, c.loop);
            made->sampleRate = plain->sampleRate;
            made->channels = plain->channels;
            made->pcm16 = plain->pcm16;
            made->Pack();
            done.set_value();
            ASSERT_GT(made->packed.Frames(), 0);
        } else {
            idb = b.Play(packed, MixerGroup::SFX, c.loop);
        }

        // The output frame at which the voice reaches a clip frame.
        auto when = [&c](int64_t clipFrame) { return int((clipFrame * kRate + c.rate - 1) / c.rate); };
        // `when` rounds up to the first output frame at or past a clip frame: at 44100 Hz, clip
        // frame 1 falls at 1.09 and gives 2. Loops run for three laps; one-shots get 500 frames
        // beyond their end, so that the release of the voice is seen too.
        const int end = c.loop ? when(3 * kFrames) : when(kFrames) + 500;
        // Events must be listed in frame order. Rendering only moves forward, so one listed after
        // a later frame would be applied late. The changes are placed 10 or 20 clip frames before
        // a boundary so that the glide or fade is still running when the boundary is crossed.
        struct Event {
            int frame;
            std::function<void(AudioMixer&, VoiceId)> apply;
        };
        std::vector<Event> events = {
            {when(kBlock - 20), [](AudioMixer& m, VoiceId id) { m.SetVolume(id, 0.4f); }},
            {when(kFrames - 20), [](AudioMixer& m, VoiceId) { m.SetFloat("SFXVolume", -9); }},
        };
        if (c.stop)
            events.push_back({c.loop ? when(kFrames + 2 * kBlock - 10) : when(2 * kBlock - 10),
                              [](AudioMixer& m, VoiceId id) { m.Stop(id); }});
        // Does nothing when applied; it is there so that the loop below renders from the last real
        // event up to `end`.
        events.push_back({end, [](AudioMixer&, VoiceId) {}});

        std::vector<float> outA(2 * size_t(end)), outB(outA.size());
        const int pieces[] = {1, 333, 1024, 4096, 7};
        int done = 0, piece = 0;
        for (const Event& e : events) {
            while (done < e.frame) {
                // Cuts the piece so that an event lands exactly on its frame. The piece sizes keep
                // cycling across events, so blocks of 1 and of 4096 frames fall in different
                // places, and both mixers always get the same ones.
                const int n = std::min(pieces[piece++ % 5], e.frame - done);
                a.Render(outA.data() + 2 * done, n);
                b.Render(outB.data() + 2 * done, n);
                done += n;
            }
            e.apply(a, ida);
            e.apply(b, idb);
        }
        for (size_t i = 0; i < outA.size(); ++i) ASSERT_EQ(outB[i], outA[i]) << "sample " << i;
        EXPECT_EQ(b.IsPlaying(idb), a.IsPlaying(ida));
        EXPECT_EQ(b.PlaybackTime(idb), a.PlaybackTime(ida));
        EXPECT_EQ(b.VoiceCount(), a.VoiceCount());
        // Only a loop that was not stopped may still hold a voice; one-shots and stopped voices
        // must have been released by now.
        EXPECT_EQ(b.VoiceCount(), c.loop && !c.stop ? 1 : 0);
    }
}
