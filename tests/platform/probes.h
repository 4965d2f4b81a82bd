// Small components the engine tests attach to fixtures.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_game.h"

// Writes every lifecycle and pointer call it gets to a shared list, as "tag:Hook".
class Recorder : public Component {
public:
    std::string tag;
    static inline std::vector<std::string>* sink = nullptr;

    template <class F> void Declare(F& f) { f("tag", tag); }

    void OnCreated() override { Note("Created"); }
    void OnShown() override { Note("Shown"); }
    void OnFirstFrame() override { Note("FirstFrame"); }
    void OnHidden() override { Note("Hidden"); }
    void OnDestroyed() override { Note("Destroyed"); }
    void OnPointerEnter() override { Note("Enter"); }
    void OnPointerExit() override { Note("Exit"); }
    void OnPointerDown() override { Note("Down"); }
    void OnPointerDrag() override { Note("Drag"); }
    void OnPointerClick() override { Note("Click"); }
    void OnPointerUp() override { Note("Up"); }

    void Note(const char* hook) {
        if (sink) sink->push_back((tag.empty() ? Object().Name() : tag) + ":" + hook);
    }
};

// Installs a fresh event list for one test.
struct RecorderSink {
    std::vector<std::string> events;
    RecorderSink() { Recorder::sink = &events; }
    ~RecorderSink() { Recorder::sink = nullptr; }
    void Clear() { events.clear(); }
};

// A component with nothing of its own, to host routines in tests.
class Host : public Component {};
