#include "platform/sdl/sdl_backend.h"

#include "platform/engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

TEST(SdlScreen, OpensOnlyWebAddresses) {
    struct Case { const char* url; bool opened; };
    const Case cases[] = {
        {"https://store.example.com/app/hollowmere", true},
        {"http://example.com", true},
        {"HTTPS://example.com/?q=snow#top", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:snow@example.com", false},
        {"ftp://example.com/file", false},
        {"example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {" https://example.com", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlScreen::IsWebAddress(c.url), c.opened) << c.url;
}

// The backend on SDL's off-screen drivers: SDL events in, the engine's input state out.
class SdlBackendEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = std::make_unique<SdlBackend>(SdlBackend::Options{.artDir = {}, .width = 640, .height = 360});
    }
    void TearDown() override {
        backend.reset();
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("SDL_AUDIODRIVER");
    }
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Button(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event KeyEvent(bool down, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    std::unique_ptr<SdlBackend> backend;
};

// The first Poll stops before the button's release, so the press lasts a frame. The second applies
// that release and the left key's press, the third the key's release.
TEST_F(SdlBackendEvents, AClickFasterThanAFrameIsSeenAsPressThenRelease) {
    InputState state;
    Push(Button(true, 100, 50));
    Push(Button(false, 100, 50));
    Push(KeyEvent(true, SDLK_LEFT));
    Push(KeyEvent(false, SDLK_LEFT));
    float delta = backend->Poll(state);
    EXPECT_GE(delta, 0);
    EXPECT_LE(delta, 0.1f);
    EXPECT_TRUE(state.button);
    EXPECT_EQ(state.pointer, (Vec2{100, 50}));
    EXPECT_FALSE(state.keys[size_t(Key::Left)]);  // waits behind the button's release
    backend->Poll(state);
    EXPECT_FALSE(state.button);
    EXPECT_TRUE(state.keys[size_t(Key::Left)]);
    backend->Poll(state);
    EXPECT_FALSE(state.keys[size_t(Key::Left)]);
}

// F11 and Alt+Enter are the one engine key, FullScreen (the engine toggles on it); Enter alone is no
// key at all, and the Alt may be let go before the Enter.
TEST_F(SdlBackendEvents, FullScreenKeysAreTheEnginesKeyAndClosingAsksToQuit) {
    auto held = [](const InputState& state) {
        std::vector<Key> keys;
        for (size_t k = 0; k < state.keys.size(); ++k)
            if (state.keys[k]) keys.push_back(Key(k));
        return keys;
    };
    const std::vector<Key> none{}, fullScreen{Key::FullScreen};
    InputState state;
    Push(KeyEvent(true, SDLK_RETURN, KMOD_LALT));
    backend->Poll(state);
    EXPECT_EQ(held(state), fullScreen);
    Push(KeyEvent(false, SDLK_RETURN));
    backend->Poll(state);
    EXPECT_EQ(held(state), none);
    Push(KeyEvent(true, SDLK_F11));
    backend->Poll(state);
    EXPECT_EQ(held(state), fullScreen);
    Push(KeyEvent(false, SDLK_F11));
    Push(KeyEvent(true, SDLK_RETURN));
    backend->Poll(state);
    EXPECT_EQ(held(state), none);
    EXPECT_FALSE(backend->GetScreen().QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    backend->Poll(state);
    EXPECT_TRUE(backend->GetScreen().QuitRequested());
}

// Losing the focus or being minimised lets go of what is held and reports the window away until
// it has the focus back and is restored.
TEST_F(SdlBackendEvents, TheWindowIsAwayWhileUnfocusedOrMinimisedAndWhatWasHeldIsLetGo) {
    auto window = [](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    };
    InputState state;
    Push(Button(true, 100, 50));
    Push(KeyEvent(true, SDLK_LEFT));
    backend->Poll(state);
    ASSERT_TRUE(state.button && state.keys[size_t(Key::Left)] && state.focused);

    struct Step { Uint8 event; bool focused; };
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, false}, {SDL_WINDOWEVENT_MINIMIZED, false}, {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_RESTORED, true},    {SDL_WINDOWEVENT_MINIMIZED, false}, {SDL_WINDOWEVENT_RESTORED, true},
        {SDL_WINDOWEVENT_HIDDEN, false},     {SDL_WINDOWEVENT_SHOWN, true},
    };
    for (const Step& step : steps) {
        Push(window(step.event));
        backend->Poll(state);
        EXPECT_EQ(state.focused, step.focused) << int(step.event);
        EXPECT_FALSE(state.button);
        EXPECT_FALSE(state.keys[size_t(Key::Left)]);
    }
}

#if SDL_VERSION_ATLEAST(2, 0, 14)
// SDL's virtual controller, plugged in and out while the game runs: its buttons go through the
// queue like keys (a tap within one frame is two frames), its stick is read as it stands, and
// unplugging it lets go of what it held.
TEST_F(SdlBackendEvents, AControllerPluggedInPlaysAndUnpluggingItLetsGo) {
    InputState state;
    // The off-screen window never has the focus, which would hold the controller's events back.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    backend->Poll(state);  // opens it
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    auto held = [&](PadButton b) { return state.pad.buttons[size_t(b)]; };

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickUpdate();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -16384);
    SDL_JoystickUpdate();
    backend->Poll(state);
    EXPECT_TRUE(held(PadButton::A));
    EXPECT_FALSE(held(PadButton::DpadLeft));  // waits behind A's release
    EXPECT_NEAR(state.pad.stick.x, 1, 1e-4);
    EXPECT_NEAR(state.pad.stick.y, -0.5, 1e-3);
    backend->Poll(state);
    EXPECT_FALSE(held(PadButton::A));
    EXPECT_TRUE(held(PadButton::DpadLeft));

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickUpdate();
    backend->Poll(state);
    EXPECT_TRUE(held(PadButton::B));
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    backend->Poll(state);
    EXPECT_FALSE(held(PadButton::B));
    EXPECT_FALSE(held(PadButton::DpadLeft));
    EXPECT_EQ(state.pad.stick, (Vec2{0, 0}));
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
}
#endif

// A finger is the pointer: down presses where it touches (fractions of the 640 × 360 window), moving
// drags, up releases; a second finger and SDL's mouse events made from touches change nothing.
TEST_F(SdlBackendEvents, TheFirstFingerIsThePointerAndTouchesMakeNoMouseClicks) {
    InputState state;
    auto seen = [&] {
        backend->Poll(state);
        return std::to_string(int(state.pointer.x)) + "," + std::to_string(int(state.pointer.y)) +
               (state.button ? " down" : " up");
    };
    SDL_Event emulated = Button(true, 600, 300);
    emulated.button.which = SDL_TOUCH_MOUSEID;
    SDL_Event emulatedUp = Button(false, 600, 300);
    emulatedUp.button.which = SDL_TOUCH_MOUSEID;

    Push(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f));  // a tap within one frame
    Push(emulated);
    Push(Finger(SDL_FINGERUP, 1, 0.25f, 0.5f));
    Push(emulatedUp);
    EXPECT_EQ(seen(), "160,180 down");
    EXPECT_EQ(seen(), "160,180 up");
    EXPECT_EQ(seen(), "160,180 up");  // and no second click

    Push(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 3, 0.9f, 0.9f));   // a second finger
    EXPECT_EQ(seen(), "320,180 down");
    Push(Finger(SDL_FINGERMOTION, 3, 0.8f, 0.8f));
    Push(Finger(SDL_FINGERMOTION, 2, 0.75f, 0.25f));
    EXPECT_EQ(seen(), "480,90 down");
    Push(Finger(SDL_FINGERUP, 3, 0.8f, 0.8f));
    EXPECT_EQ(seen(), "480,90 down");

    // The focus goes with the finger down, and its release goes elsewhere: the next touch still works.
    SDL_Event away{};
    away.type = SDL_WINDOWEVENT;
    away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(away);
    EXPECT_EQ(seen(), "480,90 up");
    away.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(away);
    Push(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
    EXPECT_EQ(seen(), "320,180 down");
}

#if SDL_VERSION_ATLEAST(2, 0, 14)
// The controller's pointer takes the mouse's along, and the motion that moving the mouse makes is
// not taken for the player's: the pointer goes on smoothly from where the stick left it.
TEST_F(SdlBackendEvents, TheMouseFollowsTheControllersPointerWithoutPullingItBack) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ComponentRegistry registry;
    Engine engine(*backend, registry);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    Push(Motion(100, 100));
    engine.Frame();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickUpdate();
    float x = engine.GetInput().PointerPosition().x;
    ASSERT_EQ(x, 100);
    for (int i = 0; i < 10; ++i) {
        engine.Frame();
        const float now = engine.GetInput().PointerPosition().x;
        EXPECT_GT(now, x) << "frame " << i;
        x = now;
    }
    // The stick let go. The motion that moving the mouse made (at whole window units, as a display
    // server reports it) arrives in the next frames: the pointer stays where the stick left it, to
    // the fraction, and the mouse is there too.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickUpdate();
    engine.Frame();
    const Vec2 left = engine.GetInput().PointerPosition();
    ASSERT_NE(left.x, std::round(left.x));
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(engine.GetInput().PointerPosition(), left);
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    EXPECT_EQ(mx, std::lround(left.x));
    EXPECT_EQ(my, std::lround(left.y));
    Push(Motion(300, 200));  // the player's own move takes the pointer back
    engine.Frame();
    EXPECT_EQ(engine.GetInput().PointerPosition(), (Vec2{300, 200}));
    SDL_JoystickDetachVirtual(index);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
}
#endif
