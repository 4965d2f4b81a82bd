// The controller scene (tests/core/controller_fixture.h) with the navigation arrows in place:
//   Top    ScreenArrow_Top     longFadePlace ["엘렐ㄹ렐레레레"]
//   Bottom ScreenArrow_Bottom  longFadePlace ["Inside the Snow Globe"], cabinObjects = /CabinObjects/Obj00..Obj55
//   WallLeft / WallRight       ScreenArrow_Left / ScreenArrow_Right, smoothMove 300
// The 56 cabin objects have a sprite and a small collider, far below every view so that no pointer
// test meets them. The clock has six states, sound effects 42 and 54 are playable, and the arrows
// are in mode Middle with the camera on the first wall, one frame in.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "../core/controller_fixture.h"
#include "navigation/screen_arrow_bottom.h"
#include "navigation/screen_arrow_top.h"
#include "navigation/wall_arrows.h"

struct NavigationFixture : ControllerFixture {
    static constexpr int kCabinObjects = 56;
    static constexpr float kSmoothMove = 300;

    ScreenArrow_Bottom* bottom = nullptr;
    ScreenArrow_Top* top = nullptr;
    ScreenArrow_Left* left = nullptr;
    ScreenArrow_Right* right = nullptr;

    NavigationFixture() {
        Scene& scene = game.scene();
        SceneList<Ref<GameObject>> cabin;
        for (int i = 0; i < kCabinObjects; ++i) {
            GameObject& o = scene.Create(CabinPath(i));
            o.SetLocalPosition({float(i) * 40, -30000, 0});
            o.AddSprite();
            o.AddBoxCollider({20, 20});
            cabin.push_back(Ref<GameObject>(o));
        }
        for (int i = 3; i < 6; ++i) {
            GameObject& hands = scene.Create("/Cabin/Clock/Hands" + std::to_string(i));
            hands.Hide();
            gm().clockHands.push_back(Ref<GameObject>(hands));
        }
        audio().sfxClip.resize(55);
        audio().sfxClip[42] = ClipRef{game.AddClip("sfx/42", 0.5)};
        audio().sfxClip[54] = ClipRef{game.AddClip("sfx/54", 0.5)};

        top = &Arrow(0).AddComponent<ScreenArrow_Top>();
        top->longFadePlace = {"엘렐ㄹ렐레레레"};
        top->cabinObjects = cabin;
        bottom = &Arrow(1).AddComponent<ScreenArrow_Bottom>();
        bottom->longFadePlace = {"Inside the Snow Globe"};
        bottom->cabinObjects = cabin;
        left = &Arrow(2).AddComponent<ScreenArrow_Left>();
        left->smoothMove = kSmoothMove;
        left->oppositeArrow = Ref<GameObject>(Arrow(3));
        right = &Arrow(3).AddComponent<ScreenArrow_Right>();
        right->smoothMove = kSmoothMove;
        right->oppositeArrow = Ref<GameObject>(Arrow(2));

        gm().ScreenArrowMiddle();
        game.Step();
    }

    static std::string CabinPath(int i) {
        char name[32];
        std::snprintf(name, sizeof name, "/CabinObjects/Obj%02d", i);
        return name;
    }
    GameObject& Cabin(int i) { return game.Object(CabinPath(i)); }
    GameObject& Fade() { return *gm().fade; }
    float CameraX() { return Camera().LocalPosition().x; }
    void PlaceCamera(float x, float y = 0) { Camera().SetLocalPosition({x, y, -1000}); }

    // Steps until `done` holds, at most `limit` frames; returns the frames stepped, or -1.
    int StepUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int frames = 1; frames <= limit; ++frames) {
            game.Step();
            if (done()) return frames;
        }
        return -1;
    }
};
