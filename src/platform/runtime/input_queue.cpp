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
    while (!events_.empty()) {
        const Event& e = events_.front();
        if (e.kind == Event::Kind::Move) {
            if (buttonChanged) break;
            state.pointer = e.at;
        } else if (e.kind == Event::Kind::Button) {
            if (e.down != state.button) {
                if (buttonChanged) break;
                buttonChanged = true;
                state.button = e.down;
            }
        } else {
            bool& held = state.keys[size_t(e.key)];
            if (e.down != held) {
                if (keyChanged[size_t(e.key)]) break;
                keyChanged[size_t(e.key)] = true;
                held = e.down;
            }
        }
        events_.pop_front();
    }
}
