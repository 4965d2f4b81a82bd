// The test backend: fixed frame time, a virtual screen, temporary storage, recorded screen
// requests and audio mixed into a buffer that tests can measure.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/backend.h"
#include "platform/io/file_storage.h"

class HeadlessScreen final : public Screen {
public:
    // width × height is the virtual display: the window's size at first, and its size in full
    // screen, as a desktop window covers its display whatever resolution was asked for.
    HeadlessScreen(int width, int height)
        : displayWidth_(width), displayHeight_(height), width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetResolution(int width, int height, bool fullScreen) override;
    bool FullScreen() const override { return fullScreen_; }
    void ToggleFullScreen() override;
    void OpenURL(std::string_view url) override { urls.emplace_back(url); }
    void Quit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
    std::vector<std::string> PreferredLanguages() const override { return preferredLanguages; }

    struct ResolutionRequest { int width, height; bool fullScreen; };
    std::vector<ResolutionRequest> resolutions;
    std::vector<std::string> urls;
    bool quit = false;
    std::vector<std::string> preferredLanguages;  // what the system would say; a test sets it

private:
    int displayWidth_, displayHeight_;
    int width_, height_;
    int windowedWidth_ = width_, windowedHeight_ = height_;  // the window's size before full screen
    bool fullScreen_ = false;
};

class HeadlessBackend final : public Backend {
public:
    // `dataDir` empty: a fresh temporary directory, removed again with the backend.
    HeadlessBackend(int width, int height, float step, std::filesystem::path dataDir = {});
    ~HeadlessBackend() override;

    float Poll(InputState& input) override;
    void Present(Engine& engine) override;
    Screen& GetScreen() override { return screen_; }
    Storage& GetStorage() override { return *storage_; }
    HeadlessScreen& VirtualScreen() { return screen_; }

    void SetStep(float seconds) { step_ = seconds; }
    float Step() const { return step_; }
    // The input the next frames see, set by the driver.
    InputState next;
    // Audio: with capture on, every frame's mix is appended to `audio` (stereo, interleaved).
    bool captureAudio = false;
    std::vector<float> audio;
    // Called after every frame, e.g. to take a screenshot.
    std::function<void(Engine&)> afterFrame;

private:
    HeadlessScreen screen_;
    float step_;
    std::filesystem::path tempDir_;
    std::unique_ptr<FileStorage> storage_;
    std::vector<float> scratch_;
    double audioDebt_ = 0;  // fraction of an audio frame carried to the next video frame
};
