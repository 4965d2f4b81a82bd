/*
 * Replaces window, clock and sound device with values a test controls. Poll hands out the prepared
 * input with a fixed step, and Present mixes the audio that step covers before calling the hook.
 * The screen records each resolution request and keeps the window size for leaving full screen.
 */
#include "platform/headless/headless_backend.h"

#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"

namespace fs = std::filesystem;

void HeadlessScreen::SetResolution(int width, int height, bool fullScreen) {
    resolutions.push_back({width, height, fullScreen});
    // Skipped when already full screen and asked for it again: width_ is then the display's size
    // and would overwrite the remembered window size.
    if (!fullScreen || !fullScreen_) {
        // The window's size to come back to: the one asked for, or the one full screen leaves.
        windowedWidth_ = fullScreen ? width_ : width;
        windowedHeight_ = fullScreen ? height_ : height;
    }
    width_ = fullScreen ? displayWidth_ : width;
    height_ = fullScreen ? displayHeight_ : height;
    fullScreen_ = fullScreen;
}

void HeadlessScreen::ToggleFullScreen() {
    if (fullScreen_) SetResolution(windowedWidth_, windowedHeight_, false);
    else SetResolution(displayWidth_, displayHeight_, true);
}

HeadlessBackend::HeadlessBackend(int width, int height, float step, fs::path dataDir)
    : screen_(width, height), step_(step) {
    if (dataDir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "hollowmere-test-XXXXXX").string();
        // Set only for a directory made here, so the destructor leaves a caller's directory alone.
        if (char* made = ::mkdtemp(pattern.data())) tempDir_ = made;
        dataDir = tempDir_;
    }
    storage_ = std::make_unique<FileStorage>(dataDir);
}

HeadlessBackend::~HeadlessBackend() {
    if (!tempDir_.empty()) {
        std::error_code ec;
        fs::remove_all(tempDir_, ec);
    }
}

float HeadlessBackend::Poll(InputState& input) {
    input = next;
    return step_;
}

void HeadlessBackend::Present(Engine& engine) {
    AudioMixer& mixer = engine.Mixer();
    // At 44100 Hz and a step of 1/32 s this is 1378.125: seven calls mix 1378 frames, the eighth
    // 1379.
    double frames = double(step_) * mixer.OutputRate() + audioDebt_;
    int whole = int(std::floor(frames));
    audioDebt_ = frames - whole;
    if (whole > 0) {
        if (captureAudio) {
            size_t at = audio.size();
            // Two floats per frame, left and right.
            audio.resize(at + size_t(whole) * 2);
            mixer.Render(audio.data() + at, whole);
        } else {
            scratch_.resize(size_t(whole) * 2);
            mixer.Render(scratch_.data(), whole);
        }
    }
    if (afterFrame) afterFrame(engine);
}
