#include <gtest/gtest.h>

#include "platform/runtime/input_queue.h"

namespace {
// The states the engine sees in the next `frames` frames, as "x,button,Left" strings.
std::vector<std::string> Frames(InputQueue& q, InputState& s, int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
        q.NextFrame(s);
        out.push_back(std::to_string(int(s.pointer.x)) + "," + (s.button ? "down" : "up") + "," +
                      (s.keys[size_t(Key::Left)] ? "Left" : "-"));
    }
    return out;
}
using Seen = std::vector<std::string>;
}  // namespace

TEST(InputQueue, APressAndReleaseWithinOneFrameArriveInTwoFramesWhereTheyHappened) {
    InputQueue q;
    InputState s;
    q.PointerMoved({10, 0});
    q.Button(true, {20, 0});
    q.PointerMoved({30, 0});
    q.Button(false, {40, 0});
    q.PointerMoved({50, 0});
    EXPECT_EQ(Frames(q, s, 3), (Seen{"20,down,-", "40,up,-", "50,up,-"}));
    EXPECT_TRUE(q.Empty());
}

TEST(InputQueue, EachKeyChangesOnceAFrameAndLaterEventsKeepTheirOrder) {
    InputQueue q;
    InputState s;
    q.KeyChanged(Key::Left, true);
    q.KeyChanged(Key::Escape, true);  // another key: same frame
    q.KeyChanged(Key::Left, false);
    q.KeyChanged(Key::Left, true);
    q.PointerMoved({70, 0});          // waits behind the Left changes
    EXPECT_EQ(Frames(q, s, 3), (Seen{"0,up,Left", "0,up,-", "70,up,Left"}));
    EXPECT_TRUE(s.keys[size_t(Key::Escape)]);
}

TEST(InputQueue, RepeatsChangeNothingAndLosingFocusLetsGo) {
    InputQueue q;
    InputState s;
    q.Button(true, {5, 0});
    q.KeyChanged(Key::Left, true);
    EXPECT_EQ(Frames(q, s, 1), (Seen{"5,down,Left"}));
    q.Button(true, {6, 0});  // the same state again is not a change, so the release still fits
    q.Button(false, {7, 0});
    EXPECT_EQ(Frames(q, s, 1), (Seen{"7,up,Left"}));
    q.Button(true, {8, 0});
    q.PointerMoved({9, 0});
    q.ReleaseAll(s);
    EXPECT_TRUE(q.Empty());
    EXPECT_EQ(Frames(q, s, 1), (Seen{"9,up,-"}));
}
