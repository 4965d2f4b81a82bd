// A game controller on the headless backend: the stick and d-pad move the pointer, the buttons
// click, go back and turn.
#include <gtest/gtest.h>

#include "platform/runtime/pad_pointer.h"
#include "probes.h"

using Events = std::vector<std::string>;

namespace {
// Camera at the origin: world (x, y) is window pixel (960 + x/2, 540 − y/2) at 1920 × 1080.
const char* kWall = R"([
  {"name": "Camera", "position": [0, 0, -1000], "camera": {}},
  {"name": "Centre", "collider": {"box": [100, 100]}, "components": [{"type": "Recorder"}]},
  {"name": "East", "position": [800, 0, 0], "collider": {"box": [100, 100]}, "components": [{"type": "Recorder"}]},
  {"name": "NorthEast", "position": [400, 300, 0], "collider": {"box": [100, 100]}, "components": [{"type": "Recorder"}]},
  {"name": "Plain", "position": [1600, 0, 0], "collider": {"box": [100, 100]}},
  {"name": "Away", "active": false, "position": [-600, 0, 0], "collider": {"box": [100, 100]},
   "components": [{"type": "Recorder"}]},
  {"name": "West", "position": [-1200, 0, 0], "collider": {"box": [100, 100]}, "components": [{"type": "Recorder"}]},
  {"name": "North", "position": [0, 600, 0], "collider": {"box": [100, 100]}, "components": [{"type": "Recorder"}]}
])";

HeadlessGame Wall() {
    HeadlessGame game;
    game.registry().Add<Recorder>("Recorder");
    game.LoadText(kWall);
    game.PointerToObject("/Centre");
    game.Step();
    return game;
}
}  // namespace

TEST(Gamepad, TheDpadGoesFromHotspotToHotspotAndAClicksThere) {
    RecorderSink rec;
    HeadlessGame game = Wall();
    const Input& input = game.engine().GetInput();
    struct Move { PadButton button; const char* to; };
    const Move moves[] = {
        {PadButton::DpadRight, "/East"},  // straight ahead, past the nearer one up and to the side
        {PadButton::DpadRight, "/East"},  // a collider nothing answers is no hotspot
        {PadButton::DpadLeft, "/Centre"},
        {PadButton::DpadLeft, "/West"},   // past the inactive one
        {PadButton::DpadUp, "/North"},
        {PadButton::DpadDown, "/Centre"},
    };
    for (const Move& m : moves) {
        game.Pad(m.button);
        EXPECT_EQ(input.PointerPosition(), game.ScreenPointOf(m.to)) << m.to;
    }
    rec.Clear();
    game.Pad(PadButton::A);
    EXPECT_EQ(rec.events, (Events{"Centre:Down", "Centre:Click", "Centre:Up"}));
}

TEST(Gamepad, TheStickMovesThePointerFasterTheLongerItIsHeldAndDragsWithAHeld) {
    RecorderSink rec;
    HeadlessGame game = Wall();
    const Input& input = game.engine().GetInput();
    game.PointerToObject("/West");
    game.Step();
    rec.Clear();
    const Vec2 start = input.PointerPosition();
    game.PadDown(PadButton::A);
    game.Step();
    game.Stick({1, 0});
    std::vector<float> steps;
    for (int i = 0; i < 60; ++i) {
        const float x = input.PointerPosition().x;
        game.Step();
        steps.push_back(input.PointerPosition().x - x);
    }
    EXPECT_NEAR(steps.front(), PadPointer::kSlowSpeed * 1080 / 60, 0.01);
    EXPECT_GT(steps[20], steps[5]);
    EXPECT_NEAR(steps.back(), PadPointer::kFastSpeed * 1080 / 60, 0.01);
    EXPECT_EQ(input.PointerPosition().y, start.y);
    game.PadUp(PadButton::A);
    game.Step();
    ASSERT_FALSE(rec.events.empty());
    EXPECT_EQ(rec.events.front(), "West:Down");
    EXPECT_EQ(rec.events.back(), "West:Up");  // dragged off it: no click
    EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), "West:Drag"), 60);

    game.Advance(3);  // held against the window's edge
    EXPECT_EQ(input.PointerPosition().x, 1919);
    game.Stick({0.1f, 0.1f});  // let go: it rests inside the dead zone
    game.Step();
    EXPECT_EQ(input.PointerPosition().x, 1919);
    game.PointerTo({100, 100});  // the mouse takes over
    game.Step();
    EXPECT_EQ(input.PointerPosition(), (Vec2{100, 100}));
}

TEST(Gamepad, BIsEscapeAndTheShouldersTurnAlongsideTheKeyboard) {
    HeadlessGame game = Wall();
    const Input& input = game.engine().GetInput();
    struct Case { PadButton button; Key key; };
    for (const Case c : {Case{PadButton::B, Key::Escape}, Case{PadButton::LeftShoulder, Key::Left},
                         Case{PadButton::RightShoulder, Key::Right}}) {
        game.PadDown(c.button);
        game.Step();
        EXPECT_TRUE(input.KeyWentDown(c.key));
        game.KeyDown(c.key);  // the keyboard's key as well: held until both are up
        game.PadUp(c.button);
        game.Step();
        EXPECT_TRUE(input.KeyHeld(c.key));
        game.KeyUp(c.key);
        game.Step();
        EXPECT_TRUE(input.KeyWentUp(c.key));
    }
}
