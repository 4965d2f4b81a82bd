#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "menus/display.h"

TEST(CameraResolution, FitsA16To9PictureWithBarsOnTheLongerSides) {
    struct Case {
        const char* what;
        int width, height;
        float viewport[4];
    };
    const Case cases[] = {
        {"4:3", 1024, 768, {0, 0.125f, 1, 0.75f}},
        {"16:9", 1920, 1080, {0, 0, 1, 1}},
        {"21:9", 2560, 1080, {0.125f, 0, 0.75f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The phone build: nothing asks for another screen mode.
        MenuGame g({.desktop = false, .width = c.width, .height = c.height});
        const float* viewport = g.Obj("/Main Camera").FindCamera()->viewport;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(viewport[i], c.viewport[i], 1e-5) << i;
        // The middle of the window is the middle of the picture, and the picture's edge is the
        // edge of the bars.
        Vec3 centre = g.game.engine().ScreenToWorld({c.width / 2.0f, c.height / 2.0f}, 1000);
        EXPECT_NEAR(centre.x, -7680, 0.5);
        EXPECT_NEAR(centre.y, 0, 0.5);
        Vec3 corner = g.game.engine().ScreenToWorld({c.viewport[0] * float(c.width), c.viewport[1] * float(c.height)}, 1000);
        EXPECT_NEAR(corner.x, -7680 - 1920, 0.5);
        EXPECT_NEAR(corner.y, 1080, 0.5);
    }
}

// The desktop's full screen takes the monitor's size: the picture is fitted again, from the viewport
// the scene set, so that it is never stretched.
TEST(CameraResolution, FitsAgainWhenTheScreenChangesSize) {
    HeadlessGame game({.width = 1024, .height = 768});
    RegisterGameComponents(game.registry());
    game.LoadText(R"([{"name": "Camera", "camera": {"viewport": [0.1, 0.2, 0.5, 0.6]},
                       "components": [{"type": "CameraResolution"}]}])");
    const float* viewport = game.Object("/Camera").FindCamera()->viewport;
    const float fourToThree[4] = {0.1f, 0.125f, 0.5f, 0.75f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(viewport[i], fourToThree[i]) << i;
    game.Step(2);
    game.screen().SetResolution(2560, 1080, false);  // a window resized to 21:9
    game.Step();
    const float wide[4] = {0.125f, 0.2f, 0.75f, 0.6f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(viewport[i], wide[i]) << i;
}

TEST(ResolutionButtons, SetTheScreenModeAndMoveTheMarkerOnTheDesktopOnly) {
    struct Mode {
        int width, height;
        bool fullScreen;
    };
    const Mode modes[] = {{1920, 1080, true}, {1920, 1080, false}, {1600, 900, false}, {1280, 720, false}};
    for (bool desktop : {true, false}) {
        SCOPED_TRACE(desktop ? "desktop" : "phone");
        MenuGame g({.files = {{"save0", fixtures::KoreanOptions()}}, .desktop = desktop});
        g.game.Step(3);
        g.OpenOptions();
        EXPECT_EQ(g.Obj("/Main Camera/Options/Resolutions/Cover").ActiveSelf(), !desktop);
        g.game.screen().resolutions.clear();
        GameObject& mark = g.Obj("/Main Camera/Options/Resolutions/Mark");
        const float markX = mark.LocalPosition().x;
        for (int i = 0; i < 4; ++i) {
            const std::string button = "/Main Camera/Options/Resolutions/Res" + std::to_string(i);
            g.game.audio().ClearHistory();
            g.game.Click(button);
            if (!desktop) {
                // The cover takes the click; and the button itself refuses one that gets past it.
                g.Obj(button).GetComponent<ChangeResolution>().OnPointerClick();
                EXPECT_TRUE(g.game.screen().resolutions.empty());
                EXPECT_EQ(mark.LocalPosition().x, markX);
                EXPECT_FALSE(g.game.Played("sfx/11"));
                continue;
            }
            ASSERT_EQ(g.game.screen().resolutions.size(), size_t(i + 1));
            const auto& r = g.game.screen().resolutions.back();
            EXPECT_EQ(r.width, modes[i].width);
            EXPECT_EQ(r.height, modes[i].height);
            EXPECT_EQ(r.fullScreen, modes[i].fullScreen);
            EXPECT_EQ(mark.LocalPosition(), g.Obj(button).LocalPosition());
            EXPECT_TRUE(g.game.Played("sfx/11"));
        }
        // What the marker says is what the options file keeps, and the next start applies it.
        g.game.Click("/Main Camera/Options/Close");
        MenuGame next({.files = {{"save0", *g.game.storage().Read("save0")}}, .desktop = desktop});
        if (desktop) {
            ASSERT_EQ(next.game.screen().resolutions.size(), 1u);
            EXPECT_EQ(next.game.screen().resolutions[0].width, 1280);
        } else {
            EXPECT_TRUE(next.game.screen().resolutions.empty());
        }
    }
}
