#include "platform/runtime/input_queue.h"

void InputQueue::PointerMoved(Vec2 at) {
    // Only the last of several moves in a row matters; this keeps the queue short while the mouse
    // moves behind a waiting click.
    if (!events_.empty() && events_.back().kind == Event::Kind::Move) events_.back().at = at;
    else events_.push_back({Event::Kind::Move, at});
}

void InputQueue::Button(bool down, Vec2 at) {
    PointerMoved(at);
    events_.push_back({Event::Kind::Button, at, down});
}

void InputQueue::KeyChanged(Key key, bool down) { events_.push_back({Event::Kind::Key, {}, down, key}); }

void InputQueue::PadChanged(PadButton button, bool down) {
    events_.push_back({Event::Kind::Pad, {}, down, Key::Escape, button});
}

void InputQueue::ReleaseAll(InputState& state) {
    Vec2 pointer = state.pointer;
    for (auto& e : events_)
        if (e.kind == Event::Kind::Move) pointer = e.at;
    events_.clear();
    state.pointer = pointer;
    state.button = false;
    state.keys.fill(false);
    state.pad = {};
}

void InputQueue::NextFrame(InputState& state) {
    bool buttonChanged = false;
    std::array<bool, size_t(Key::Count)> keyChanged{};
    std::array<bool, size_t(PadButton::Count)> padChanged{};
    // One change of a control a frame: false when this event has to wait for the next.
    auto change = [](bool& held, bool& changed, bool down) {
        if (down == held) return true;
        if (changed) return false;
        changed = true;
        held = down;
        return true;
    };
    while (!events_.empty()) {
        const Event& e = events_.front();
        if (e.kind == Event::Kind::Move) {
            if (buttonChanged) break;
            state.pointer = e.at;
        } else if (e.kind == Event::Kind::Button) {
            if (!change(state.button, buttonChanged, e.down)) break;
        } else if (e.kind == Event::Kind::Key) {
            if (!change(state.keys[size_t(e.key)], keyChanged[size_t(e.key)], e.down)) break;
        } else {
            if (!change(state.pad.buttons[size_t(e.pad)], padChanged[size_t(e.pad)], e.down)) break;
        }
        events_.pop_front();
    }
}
