// A stage for the scene behaviours, loaded beside the controller scene of
// tests/core/controller_fixture.h (controller, audio manager, camera, bubbles, message line):
//   /Stage/A      shown, red sprite, collider on    at (-600, 500)   the usual target
//   /Stage/B      shown, sprite, collider off       at (-300, 500)
//   /Stage/C      shown, sprite, collider on        at (0, 500)
//   /Stage/D      hidden, sprite                    at (300, 500)
//   /Stage/Actor  collider 200 × 200                at (-1200, 500)  carries the behaviour under test
// The behaviour's settings name the others relative to the actor ("../A"). Nothing has run yet when
// a Stage is made: its first Step is the scene's first frame.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "../core/controller_fixture.h"

// What the stage looks like: the state the behaviours change, in one comparable record. Its defaults
// are the stage as loaded.
struct StageState {
    std::string shown = "11101";       // A B C D Actor: 1 shown, 0 hidden
    std::string colliders = "101";     // A B C: 1 enabled
    Vec2 position{-600, 500};          // A's local x, y
    float angle = 0;                   // A's local Euler z, degrees
    Vec2 scale{1, 1};                  // A's local scale x, y
    Color tint{1, 0, 0, 1};            // A's sprite
    std::vector<std::string> sounds{};  // clips started since the stage was set, in order
    std::vector<std::string> notes{};   // debug log lines since then

    // Numbers agree to a thousandth, the rest exactly.
    friend bool operator==(const StageState& a, const StageState& b) {
        auto near = [](float x, float y) { return std::abs(x - y) < 1e-3f; };
        return a.shown == b.shown && a.colliders == b.colliders && near(a.position.x, b.position.x) &&
               near(a.position.y, b.position.y) && near(a.angle, b.angle) && near(a.scale.x, b.scale.x) &&
               near(a.scale.y, b.scale.y) && near(a.tint.r, b.tint.r) && near(a.tint.g, b.tint.g) &&
               near(a.tint.b, b.tint.b) && near(a.tint.a, b.tint.a) && a.sounds == b.sounds && a.notes == b.notes;
    }
    friend std::ostream& operator<<(std::ostream& out, const StageState& s) {
        out << "{shown " << s.shown << ", colliders " << s.colliders << ", A at (" << s.position.x << ", "
            << s.position.y << ") angle " << s.angle << " scale (" << s.scale.x << ", " << s.scale.y << ") tint ("
            << s.tint.r << ", " << s.tint.g << ", " << s.tint.b << ", " << s.tint.a << "), sounds [";
        for (auto& c : s.sounds) out << c << ' ';
        out << "], notes [";
        for (auto& n : s.notes) out << '"' << n << "\" ";
        return out << "]}";
    }
};

class Stage {
public:
    // `behaviour`: the JSON of the one component on the actor; actorShown: the actor's active flag
    // at load.
    explicit Stage(const std::string& behaviour, bool actorShown = true) {
        game.LoadText(StageJson(behaviour, actorShown), "stage.json");
        soundsBefore_ = game.audio().History().size();
        notesBefore_ = game.log().DebugLines().size();
    }

    HeadlessGame game = fixtures::ControllerGame();

    GameObject& Obj(std::string_view name) { return game.Object("/Stage/" + std::string(name)); }
    GameObject& Actor() { return Obj("Actor"); }
    Component& Behaviour() { return Actor().ComponentAt(0); }
    template <class T> T& Behaviour() { return Actor().GetComponent<T>(); }
    GameManager& gm() { return *GameManager::instance; }

    void ClickActor() { game.Click("/Stage/Actor"); }

    StageState Observe() {
        StageState s;
        s.shown.clear();
        for (const char* name : {"A", "B", "C", "D", "Actor"}) s.shown += Obj(name).ActiveSelf() ? '1' : '0';
        s.colliders.clear();
        for (const char* name : {"A", "B", "C"}) s.colliders += Obj(name).ColliderEnabled() ? '1' : '0';
        GameObject& a = Obj("A");
        s.position = {a.LocalPosition().x, a.LocalPosition().y};
        s.angle = a.LocalEuler().z;
        s.scale = {a.LocalScale().x, a.LocalScale().y};
        s.tint = a.Tint();
        const auto& history = game.audio().History();
        for (size_t i = soundsBefore_; i < history.size(); ++i) s.sounds.push_back(history[i].clip);
        const auto& lines = game.log().DebugLines();
        s.notes.assign(lines.begin() + long(notesBefore_), lines.end());
        return s;
    }

private:
    static std::string StageJson(const std::string& behaviour, bool actorShown) {
        return R"([{"name": "Stage", "children": [
  {"name": "A", "position": [-600, 500], "sprite": {"color": [1, 0, 0, 1]}, "collider": {"box": [100, 100]}},
  {"name": "B", "position": [-300, 500], "sprite": {}, "collider": {"box": [100, 100], "enabled": false}},
  {"name": "C", "position": [0, 500], "sprite": {}, "collider": {"box": [100, 100]}},
  {"name": "D", "active": false, "position": [300, 500], "sprite": {}},
  {"name": "Actor", "active": )" + std::string(actorShown ? "true" : "false") +
               R"(, "position": [-1200, 500], "collider": {"box": [200, 200]},
   "components": [)" + behaviour + R"(]}]}])";
    }

    size_t soundsBefore_ = 0, notesBefore_ = 0;
};

// How a behaviour is set off in the tables.
enum class Cue { FirstFrame, Click, Show };

// A stage ready for `cue`: the actor is hidden at load for Show.
inline Stage StageFor(Cue cue, const std::string& behaviour) { return Stage(behaviour, cue != Cue::Show); }

// Runs the scene's first frame (the cue itself for FirstFrame), then clicks or shows the actor.
inline void Give(Stage& stage, Cue cue) {
    stage.game.Step();
    if (cue == Cue::Click) stage.ClickActor();
    if (cue == Cue::Show) stage.Actor().Show();
}

// The behaviours that do something at once and something else after their delay, in one table per
// family: `before` holds from the cue until the last frame before the delay (kDelay) ends, `after`
// once the delayed part and whatever it started have run their course.
constexpr double kDelay = 0.5;  // every row's delayTime, seconds

struct DelayedRow {
    const char* behaviour;
    StageState before, after;
};

inline void ExpectDelayedRows(Cue cue, const std::vector<DelayedRow>& rows) {
    const int delayFrames = int(std::lround(kDelay * 60));
    for (const DelayedRow& row : rows) {
        SCOPED_TRACE(row.behaviour);
        Stage stage = StageFor(cue, row.behaviour);
        Give(stage, cue);
        EXPECT_EQ(stage.Observe(), row.before) << "at once";
        stage.game.Step(delayFrames - 1);
        EXPECT_EQ(stage.Observe(), row.before) << "one frame before the delay ends";
        stage.game.Step();
        stage.game.Advance(1.0);
        EXPECT_EQ(stage.Observe(), row.after) << "after the delay";
    }
}
