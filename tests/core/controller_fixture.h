// A small scene around the game controller, for the controller's own tests and for any later test
// that needs a working GameManager and AudioManager:
//   /Main Camera                    main camera at (0, 0, -1000)
//     Arrows/Top Bottom WallLeft WallRight ScrollLeft ScrollRight   screenArrow 0-5, sprite + collider
//     Fade (hidden, full-screen collider)   ClearFlash, ClearDark (hidden overlays)
//     Bubbles/SelfBubble Question Flame (selfBubble, selfBubbleImages) WallBubble WallBubbleImage
//     Texts/Message ItemName Middle End     the four labels
//   /Cabin/Wall0 .. Wall3, Globe4   backGround_Cabin;  /Cabin/Clock/Hands0 .. Hands2   clockHands
//   /Cabin/Box                      a sprite and a collider, with a Host for routines
//   /GameManager (nowPosition "Clock" until the first frame; two languages)
//   /AudioManager (sfxClip 0-30 all playable, 31 empty; bgmClip 0-1)
// Clips: sfx/0 0.5 s, sfx/2 0.3 s, sfx/11 0.25 s, sfx/29 1 s, sfx/30 1 s, bgm/0 and bgm/1 4 s.
#pragma once

#include <string>

#include "../platform/probes.h"
#include "core/game_manager.h"
#include "game_registry.h"
#include "services/audio_manager.h"

namespace fixtures {

// The sound effect list: the fixture's clips at their numbers, sfx/0 elsewhere, and one empty entry.
inline std::string SfxClipList() {
    std::string list = "[";
    for (int i = 0; i <= 30; ++i) {
        const bool own = i == 2 || i == 11 || i == 29 || i == 30;
        list += "\"sfx/" + std::to_string(own ? i : 0) + "\", ";
    }
    return list + "null]";
}

inline std::string ControllerSceneJson() {
    return R"([
  {"name": "Main Camera", "position": [0, 0, -1000], "camera": {}, "children": [
    {"name": "Arrows", "position": [0, 0, 300], "canvas": {"order": 600}, "children": [
      {"name": "Top", "position": [0, 960], "sprite": {}, "collider": {"box": [240, 160]}},
      {"name": "Bottom", "position": [0, -960], "sprite": {}, "collider": {"box": [240, 160]}},
      {"name": "WallLeft", "position": [-1790, 0], "sprite": {}, "collider": {"box": [160, 240]}},
      {"name": "WallRight", "position": [1790, 0], "sprite": {}, "collider": {"box": [160, 240]}},
      {"name": "ScrollLeft", "position": [-1790, -700], "sprite": {}, "collider": {"box": [160, 240]}},
      {"name": "ScrollRight", "position": [1790, -700], "sprite": {}, "collider": {"box": [160, 240]}}]},
    {"name": "Fade", "active": false, "position": [0, 0, 5], "sprite": {"order": 1000, "color": [1, 1, 1, 0]},
     "collider": {"box": [3840, 2160]}},
    {"name": "ClearFlash", "active": false, "position": [0, 0, 8], "sprite": {"order": 950}},
    {"name": "ClearDark", "active": false, "position": [0, 0, 9], "sprite": {"order": 940}},
    {"name": "Bubbles", "position": [0, 0, 250], "children": [
      {"name": "SelfBubble", "active": false, "position": [-1450, -650], "sprite": {"order": 560}},
      {"name": "Question", "active": false, "position": [-1450, -650], "sprite": {"order": 561}},
      {"name": "Flame", "active": false, "position": [-1450, -650], "sprite": {"order": 561}},
      {"name": "WallBubble", "active": false, "position": [600, 300], "sprite": {"order": 560}},
      {"name": "WallBubbleImage", "active": false, "position": [600, 300], "sprite": {"order": 561}}]},
    {"name": "Texts", "position": [0, 0, 400], "canvas": {"order": 450}, "children": [
      {"name": "Message", "position": [0, -820], "text": {"size": 72}},
      {"name": "ItemName", "position": [1500, 1000], "text": {"size": 64, "align": "right"}},
      {"name": "Middle", "text": {"size": 80, "color": [1, 1, 1, 0]}},
      {"name": "End", "position": [0, 100], "text": {"size": 80}}]}]},
  {"name": "Cabin", "children": [
    {"name": "Wall0", "sprite": {}},
    {"name": "Wall1", "position": [3840, 0], "sprite": {}},
    {"name": "Wall2", "position": [7680, 0], "sprite": {}},
    {"name": "Wall3", "position": [11520, 0], "sprite": {}},
    {"name": "Globe4", "position": [0, 4320], "sprite": {}},
    {"name": "Clock", "children": [
      {"name": "Hands0"}, {"name": "Hands1", "active": false}, {"name": "Hands2", "active": false}]},
    {"name": "Box", "position": [200, 0, -5], "sprite": {}, "collider": {"box": [100, 100]}}]},
  {"name": "GameManager", "components": [{"type": "GameManager",
    "text": "/Main Camera/Texts/Message", "itemText": "/Main Camera/Texts/ItemName",
    "middleText": "/Main Camera/Texts/Middle", "endText": "/Main Camera/Texts/End",
    "textArr": [
      {"text": ["", "My pockets are full. I can't carry any more.", "Engraved on the base:\\nAsk the spirits."]},
      {"text": ["", "주머니가 가득 찼다. 더는 들 수 없다.", "받침에 새겨진 글:\\n영혼에게 물어라."]}],
    "clearTexts": ["The goat has eaten.", "염소는 배를 채웠다."],
    "nowPosition": "Clock",
    "screenArrow": ["/Main Camera/Arrows/Top", "/Main Camera/Arrows/Bottom", "/Main Camera/Arrows/WallLeft",
                    "/Main Camera/Arrows/WallRight", "/Main Camera/Arrows/ScrollLeft", "/Main Camera/Arrows/ScrollRight"],
    "backGround_Cabin": ["/Cabin/Wall0", "/Cabin/Wall1", "/Cabin/Wall2", "/Cabin/Wall3", "/Cabin/Globe4"],
    "fade": "/Main Camera/Fade", "gameClearFade": "/Main Camera/ClearFlash",
    "gameClearFade_Dark": "/Main Camera/ClearDark",
    "clockHands": ["/Cabin/Clock/Hands0", "/Cabin/Clock/Hands1", "/Cabin/Clock/Hands2"],
    "selfBubble": "/Main Camera/Bubbles/SelfBubble",
    "selfBubbleImages": ["/Main Camera/Bubbles/Question", "/Main Camera/Bubbles/Flame"]}]},
  {"name": "AudioManager", "components": [{"type": "AudioManager", "mixer": "Mixer",
    "sfxClip": )" + SfxClipList() + R"(, "bgmClip": ["bgm/0", "bgm/1"]}]}
])";
}

// Frames of 1/60 s until their float sum reaches `seconds`, the way the routines add them up.
inline int StepsToReach(float seconds) {
    int steps = 0;
    for (float sum = 0; sum < seconds; sum += 1.0f / 60) ++steps;
    return steps;
}

// The controller scene loaded, before its first frame.
inline HeadlessGame ControllerGame() {
    HeadlessGame game;
    RegisterGameComponents(game.registry());
    game.AddClip("sfx/0", 0.5);
    game.AddClip("sfx/2", 0.3);
    game.AddClip("sfx/11", 0.25);
    game.AddClip("sfx/29", 1.0);
    game.AddClip("sfx/30", 1.0);
    game.AddClip("bgm/0", 4.0);
    game.AddClip("bgm/1", 4.0);
    game.LoadText(ControllerSceneJson(), "controller.json");
    return game;
}

}  // namespace fixtures

// The controller scene one frame in: past the controller's first frame, with a frame's delta time
// in effect for routines started from the test.
struct ControllerFixture {
    HeadlessGame game = fixtures::ControllerGame();
    Host* host = nullptr;  // on /Cabin/Box

    ControllerFixture() {
        host = &game.Object("/Cabin/Box").AddComponent<Host>();
        game.Step();
    }

    GameManager& gm() { return *GameManager::instance; }
    AudioManager& audio() { return *AudioManager::instance; }
    GameObject& Obj(std::string_view path) { return game.Object(path); }
    Ref<GameObject> Box() { return Ref<GameObject>(game.Object("/Cabin/Box")); }
    GameObject& Camera() { return game.Object("/Main Camera"); }
    GameObject& Arrow(int i) { return *gm().screenArrow[i]; }
};
