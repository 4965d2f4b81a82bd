// The content the game ships, loaded as the game loads it (clips, scene files, text tables), and
// the shell played through on it: the first-run language screen, the title, a new game's
// introduction and the room with its HUD; then a second start that continues the saved game, and an
// erase from the options panel that reloads the scene.
//
// A fault in the scene data (a path to nothing, a list too short for a component, a slider bound
// to nothing) shows up here as a diagnostic or as the flow stopping short, not as a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "game_registry.h"
#include "platform/headless/headless_game.h"
#include "check/shipped_game.h"
#include "platform/runtime/draw_list.h"
#include "services/audio_manager.h"

namespace {

// A new game's introduction from the click on Play to the first save: fade 1.5, black 1, text
// 2 + 5 + 2, black 1, room 0.5, fade back 2 (seconds).
constexpr double kIntroduction = 15;
constexpr double kDoubleClickTime = 0.4;
constexpr const char* kEnglish = "/Screens/Language/English";
constexpr const char* kPlay = "/Screens/Title/Play";

using Files = ShippedGame::Files;

// The shipped game three frames after its start, with what the shell's checks read.
struct ShippedShell : ShippedGame {
    explicit ShippedShell(const Files& files = {}) : ShippedGame(Options{.files = files}) { game.Step(3); }

    Vec3 Camera() { return game.Object("/Main Camera").LocalPosition(); }

    // Where an object's sprite or label comes in this frame's draw list, back to front; -1 when not drawn.
    int DrawPosition(std::string_view path, DrawItem::Kind kind) {
        std::vector<DrawItem> items;
        BuildDrawList(game.scene(), items);
        std::sort(items.begin(), items.end(), DrawsBefore);
        const GameObject* object = &game.Object(path);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].object == object && items[i].kind == kind) return int(i);
        return -1;
    }

    // The arrows that are on (opaque and clickable), by screenArrow index; the others must be off
    // (transparent and not clickable), never half of each.
    std::vector<int> ArrowsOn() {
        std::vector<int> on;
        for (int i = 0; i < 6; ++i) {
            GameObject& arrow = *gm().screenArrow[i];
            const bool opaque = arrow.Tint().a == 1, clickable = arrow.ColliderEnabled();
            EXPECT_EQ(opaque, clickable) << "arrow " << i << " is half on";
            if (opaque) on.push_back(i);
        }
        return on;
    }

    float MixerDecibels(const char* parameter) {
        float db = 1;
        EXPECT_TRUE(game.audio().GetFloat(parameter, db)) << parameter;
        return db;
    }
};

// The first start asks for full screen, which covers the display whatever its size: a virtual
// display of another size than 1920 x 1080 keeps its size, and clicks from the very first frame
// (as an input script gives them) land where they were aimed.
TEST(ShippedContent, TheFirstStartKeepsTheDisplaysSizeAndItsFirstClicksLand) {
    for (auto [width, height] : {std::pair{1920, 1080}, {2560, 1440}, {1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        ShippedGame shipped({.headless = {.width = width, .height = height}});
        HeadlessGame& game = shipped.game;
        game.Click(kEnglish);
        game.Advance(0.1);
        game.Click(kEnglish);
        game.Step();
        EXPECT_EQ(game.Object("/Main Camera").LocalPosition().x, -3840) << "on the title";
        EXPECT_EQ(game.screen().Width(), width);
        EXPECT_EQ(game.screen().Height(), height);
        EXPECT_TRUE(game.screen().FullScreen());
    }
}

// Where the picture shows the world point `world` on a screen of width x height pixels, worked out
// from the 16:9 fit (bars above and below a narrower screen, left and right of a wider one) rather
// than asked of the engine.
Vec2 PixelOf(Vec2 world, Vec2 camera, int width, int height) {
    const float r = (float(width) / float(height)) / (16.0f / 9.0f);
    const float vw = r < 1 ? 1 : 1 / r, vh = r < 1 ? r : 1;
    const float vx = (1 - vw) / 2, vy = (1 - vh) / 2;
    return {(vx + ((world.x - camera.x) / 3840 + 0.5f) * vw) * float(width),
            (vy + (0.5f - (world.y - camera.y) / 2160) * vh) * float(height)};
}

// English chosen on a first start's language screen, then on the title the options' resolution
// button `button` (Res0 to Res3) and the panel closed again.
void ChooseResolutionOnTheTitle(HeadlessGame& game, const char* button) {
    game.Click(kEnglish);
    game.Advance(0.1);
    game.Click(kEnglish);
    game.Advance(2);
    game.Click("/Screens/Title/OptionIcon");
    game.Advance(0.5);
    game.Click(std::string("/Main Camera/Options/Resolutions/") + button);
    game.Click("/Main Camera/Options/Close");
    game.Advance(0.5);
}

// F11 (or Alt+Enter) from every size the resolution buttons give, on a 16:9 display and a 16:10 one:
// full screen covers the display with the picture fitted to it and the clicks mapped to that picture;
// a second press gives back the very window it left, picture and clicks fitted to it again.
TEST(ShippedContent, TheFullScreenToggleFitsPictureAndClicksBothWaysFromEveryResolution) {
    struct Button { const char* name; int width, height; bool fullScreen; };
    const Button buttons[] = {{"Res0", 0, 0, true}, {"Res1", 1920, 1080, false}, {"Res2", 1600, 900, false}, {"Res3", 1280, 720, false}};
    for (auto [displayWidth, displayHeight] : {std::pair{1920, 1080}, {1920, 1200}}) {
        for (const Button& button : buttons) {
            SCOPED_TRACE(std::string(button.name) + " on a display of " + std::to_string(displayWidth) + " x " +
                         std::to_string(displayHeight));
            ShippedGame shipped({.headless = {.width = displayWidth, .height = displayHeight}});
            HeadlessGame& game = shipped.game;
            ChooseResolutionOnTheTitle(game, button.name);
            // Full screen (the first start's) left for a window takes the window's size before it.
            const int width = button.fullScreen ? displayWidth : button.width;
            const int height = button.fullScreen ? displayHeight : button.height;
            ASSERT_EQ(game.screen().FullScreen(), button.fullScreen);

            const Vec2 camera{-3840, 0};
            const Vec2 play = game.ScreenPointOf(kPlay);  // only to find the button's world point
            const Vec3 playWorld = game.engine().ScreenToWorld(play, 0);
            auto expectFitted = [&](int w, int h, bool full, const char* when) {
                SCOPED_TRACE(when);
                EXPECT_EQ(game.screen().FullScreen(), full);
                EXPECT_EQ(game.screen().Width(), w);
                EXPECT_EQ(game.screen().Height(), h);
                const Vec2 at = PixelOf({playWorld.x, playWorld.y}, camera, w, h);
                EXPECT_EQ(game.engine().HitTestScreen(at), &game.Object(kPlay)) << at.x << ", " << at.y;
                // A bar above and below the picture on the 16:10 display takes no clicks.
                if (float(w) / float(h) < 16.0f / 9.0f - 0.01f) {
                    EXPECT_EQ(game.engine().HitTestScreen({float(w) / 2, 2}), nullptr);
                }
            };
            for (int press = 0; press < 3; ++press) {
                game.Key(Key::FullScreen);
                const bool full = (press % 2 == 0) != button.fullScreen;
                if (full) expectFitted(displayWidth, displayHeight, true, "in full screen");
                else expectFitted(width, height, false, "back in the window");
            }
            // The click itself, where the picture shows Play: the new game begins.
            game.ClickScreen(PixelOf({playWorld.x, playWorld.y}, camera, game.screen().Width(), game.screen().Height()));
            EXPECT_TRUE(game.Object("/Main Camera/Fade").ActiveSelf());
            EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
        }
    }
}

// The options remember the screen as the player left it, F11 included: the panel's marker moves
// onto the mode in use when the panel opens, and save0 names that mode for the next start.
TEST(ShippedContent, TheOptionsKeepTheScreenModeTheFullScreenKeyLeft) {
    struct Case { const char* button; int presses; bool full; int width, height; const char* marker; };
    const Case cases[] = {
        {"Res0", 1, false, 1920, 1080, "Res1"},  // full screen left for a window of the display's size
        {"Res1", 1, true, 1920, 1080, "Res0"},   // a window made full screen
        {"Res3", 2, false, 1280, 720, "Res3"},   // and back: the window's own row again
        {"Res2", 0, false, 1600, 900, "Res2"},   // no key: the button's choice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " and " + std::to_string(c.presses) + " presses");
        ShippedGame::Files saved;
        {
            ShippedGame first;
            HeadlessGame& game = first.game;
            ChooseResolutionOnTheTitle(game, c.button);
            for (int i = 0; i < c.presses; ++i) game.Key(Key::FullScreen);
            game.Click("/Screens/Title/OptionIcon");
            game.Advance(0.5);
            const float markerX = game.Object(std::string("/Main Camera/Options/Resolutions/") + c.marker).LocalPosition().x;
            EXPECT_EQ(game.Object("/Main Camera/Options/Resolutions/Mark").LocalPosition().x, markerX) << "the panel shows the mode";
            game.Click("/Main Camera/Options/Close");
            game.Advance(0.5);
            saved = first.SavedFiles();
        }

        ShippedGame next({.files = saved});
        next.game.Step(3);
        EXPECT_EQ(next.game.screen().FullScreen(), c.full);
        if (!c.full) {
            EXPECT_EQ(next.game.screen().Width(), c.width);
            EXPECT_EQ(next.game.screen().Height(), c.height);
        }
        EXPECT_EQ(next.Faults(), std::vector<std::string>{});
    }
}

TEST(ShippedContent, FirstRunGoesFromTheLanguageScreenThroughTheIntroductionIntoTheRoom) {
    ShippedShell g;
    EXPECT_EQ(g.Faults(), std::vector<std::string>{});
    EXPECT_EQ(g.Camera(), (Vec3{-7680, 0, -1000})) << "a first run starts on the language screen";
    EXPECT_EQ(g.ArrowsOn(), std::vector<int>{}) << "the language screen has no arrows";
    EXPECT_FALSE(g.game.Played("bgm/0"));
    EXPECT_FALSE(g.game.Object("/Main Camera/Options").ActiveSelf());
    // The sliders' defaults reach the mixer through their bindings: master 0, music -4, effects 0.
    EXPECT_EQ(g.MixerDecibels("MasterVolume"), 0);
    EXPECT_EQ(g.MixerDecibels("BGMVolume"), AudioManager::ToDecibels(-4));
    EXPECT_EQ(g.MixerDecibels("SFXVolume"), 0);

    // One click chooses; the second within the double-click time leaves for the title.
    g.game.Click(kEnglish);
    g.game.Advance(0.1);
    EXPECT_EQ(g.Camera().x, -7680) << "a single click only chooses the language";
    g.game.Click(kEnglish);
    g.game.Step();
    EXPECT_EQ(g.Camera(), (Vec3{-3840, 0, -1000}));
    EXPECT_TRUE(g.game.Played("bgm/0"));
    EXPECT_TRUE(g.game.storage().Exists("save0"));
    GameObject& cover = g.game.Object("/Screens/Title/TitleFadeCover");
    EXPECT_TRUE(cover.ActiveSelf());
    g.game.Advance(2);
    EXPECT_LE(cover.Tint().a, 0) << "the title fades in from black";
    EXPECT_FALSE(g.game.Object("/Main Camera/InventoryAnchor").ActiveSelf()) << "no HUD on the title";

    g.game.Click(kPlay);
    g.game.Advance(4);
    EXPECT_TRUE(g.game.Object("/Main Camera/Fade").ActiveSelf()) << "the introduction plays behind the fade";
    EXPECT_EQ(g.gm().middleText->text.substr(0, 13), "Christmas Eve");
    const int fade = g.DrawPosition("/Main Camera/Fade", DrawItem::Kind::Sprite);
    const int text = g.DrawPosition("/Main Camera/Texts/Middle", DrawItem::Kind::Text);
    ASSERT_GE(fade, 0);
    EXPECT_GT(text, fade) << "the introduction is read on the black screen, so it draws over the fade";
    EXPECT_FALSE(g.game.storage().Exists("save1"));
    g.game.Advance(kIntroduction - 4 + 0.5);
    EXPECT_EQ(g.Camera(), (Vec3{0, 0, -1000})) << "wall 0";
    EXPECT_EQ(g.ArrowsOn(), (std::vector<int>{2, 3})) << "arrow mode Middle";
    EXPECT_TRUE(g.game.storage().Exists("save1"));
    EXPECT_TRUE(g.game.Played("bgm/1"));
    EXPECT_FALSE(g.game.Object("/Main Camera/Fade").ActiveSelf());
    for (const char* hud : {"/Main Camera/InventoryAnchor", "/Main Camera/Texts/ItemName", "/Main Camera/OptionIcon"})
        EXPECT_TRUE(g.game.Object(hud).ActiveSelf()) << hud;

    // The inventory pages: its second page shows only while it is paged to (nothing clips the half of
    // it that lies on screen beside the first).
    GameObject& page2 = g.game.Object("/Main Camera/InventoryAnchor/Panel/Page2");
    GameObject& panel = g.game.Object("/Main Camera/InventoryAnchor/Panel");
    EXPECT_FALSE(page2.ActiveSelf());
    g.game.Object("/Main Camera/InventoryAnchor/NextPage").Show();  // as an item in slot 5 would
    g.game.Click("/Main Camera/InventoryAnchor/NextPage");
    g.game.Advance(0.5);
    EXPECT_TRUE(page2.ActiveInHierarchy());
    EXPECT_EQ(panel.LocalPosition(), (Vec3{17 - 964, 0, 600}));
    g.game.Click("/Main Camera/InventoryAnchor/BackPage");
    g.game.Advance(0.5);
    EXPECT_FALSE(page2.ActiveSelf());
    EXPECT_EQ(panel.LocalPosition(), (Vec3{17, 0, 600}));

    // The wall arrows turn the room: right to wall 1 and back.
    g.game.Click("/Main Camera/Arrows/Right");
    g.game.Advance(1.5);
    EXPECT_EQ(g.Camera().x, 3840);
    g.game.Click("/Main Camera/Arrows/Left");
    g.game.Advance(1.5);
    EXPECT_EQ(g.Camera().x, 0);

    // Wall 3 (left of wall 0) and its guest book: zoom in, sign, back out.
    g.game.Click("/Main Camera/Arrows/Left");
    g.game.Advance(1.5);
    ASSERT_EQ(g.Camera().x, 11520);
    g.game.storage().Delete("save1");
    g.game.Click("/Cabin/Wall3Anchor/Wall3/SaveHotspot");
    g.game.Advance(0.5);
    ASSERT_EQ(g.gm().nowPosition, std::optional<std::string>("Save"));
    EXPECT_EQ(g.ArrowsOn(), std::vector<int>{1}) << "arrow mode Bottom";
    g.game.Click("/Cabin/Wall3Anchor/Wall3/GuestBook");
    g.game.Step();
    EXPECT_TRUE(g.game.storage().Exists("save1"));
    EXPECT_EQ(g.gm().text->text, "I write my name in the guest book. The night remembers.");
    EXPECT_TRUE(g.game.Played("sfx/50"));
    g.game.Click("/Main Camera/Arrows/Bottom");
    g.game.Advance(0.5);
    EXPECT_EQ(g.gm().nowPosition, std::nullopt);
    EXPECT_EQ(g.ArrowsOn(), (std::vector<int>{2, 3}));
    GameObject& wall3 = g.game.Object("/Cabin/Wall3Anchor/Wall3");
    EXPECT_EQ(wall3.LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(g.game.Object("/Cabin/Wall3Anchor/Wall3/SaveHotspot").ColliderEnabled());
    EXPECT_EQ(g.Faults(), std::vector<std::string>{});
}

TEST(ShippedContent, ASecondStartSkipsTheLanguageScreenAndContinuesTheSavedGame) {
    Files saves;
    {
        ShippedShell first;
        first.PlayIntoTheRoom();
        saves = first.SavedFiles();
    }
    ASSERT_EQ(saves.size(), 2u);

    ShippedShell g(saves);
    EXPECT_EQ(g.Camera(), (Vec3{-3840, 0, -1000})) << "the options file exists: straight to the title";
    EXPECT_TRUE(g.game.Played("bgm/0"));
    g.game.Advance(2);
    g.game.Click(kPlay);
    g.game.Advance(5.5);  // fade 2, load, fade back 3
    EXPECT_TRUE(g.game.log().Contains("로드")) << "continued, not a new game";
    EXPECT_EQ(g.Camera(), (Vec3{0, 0, -1000}));
    EXPECT_EQ(g.ArrowsOn(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(g.game.Played("bgm/1"));
    EXPECT_FALSE(g.game.Object("/Main Camera/Fade").ActiveSelf()) << "the screen came back from black";
    EXPECT_TRUE(g.game.Object("/Main Camera/InventoryAnchor").ActiveSelf());
    EXPECT_EQ(g.Faults(), std::vector<std::string>{});
}

TEST(ShippedContent, ErasingFromTheOptionsPanelReloadsTheSceneOnTheTitle) {
    ShippedShell g;
    g.PlayIntoTheRoom();
    g.game.Click("/Main Camera/OptionIcon");
    g.game.Step();
    ASSERT_TRUE(g.game.Object("/Main Camera/Options").ActiveSelf());
    g.game.Click("/Main Camera/Options/Erase");
    g.game.Advance(0.6);  // the confirmation's buttons wake after its 0.5 s fade
    g.game.Click("/Main Camera/Options/ResetSure/Yes");
    g.game.Step(3);

    EXPECT_FALSE(g.game.storage().Exists("save1"));
    EXPECT_TRUE(g.game.storage().Exists("save0"));
    EXPECT_EQ(g.Camera(), (Vec3{-3840, 0, -1000})) << "back on the title";
    EXPECT_FALSE(g.game.Object("/Main Camera/Options").ActiveSelf());
    EXPECT_FALSE(g.game.Object("/Main Camera/InventoryAnchor").ActiveSelf());
    EXPECT_EQ(g.ArrowsOn(), std::vector<int>{});
    ASSERT_NE(AudioManager::instance, nullptr) << "the first audio manager stays in charge";
    EXPECT_EQ(g.Faults(), std::vector<std::string>{});
}

}  // namespace
