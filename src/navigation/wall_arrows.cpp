// A turn by click runs: press (the lean starts); click and release in one frame (the fade to black
// and the glide-on are scheduled); 0.15 s later the lean stops and the camera jumps; the fade back
// begins; one frame later the 1 s glide onto the new wall starts. The position stays null and the
// arrow mode Middle throughout.
//
// Routines go by the names the stops use: "smoothMouseDown" (the lean), "smoothMouseUp" (back onto
// the wall after a release off the arrow), "smoothMouseUpAs" (onto the new wall after a turn) and
// the turn's own name. The glides set the main camera's local position and the jump its world
// position; the camera is a root object, so the two agree.
#include "navigation/wall_arrows.h"

#include <cmath>

#include "navigation/navigation_support.h"

namespace {
constexpr int kWalls = 4;
constexpr float kWallWidth = 3840;  // world units between wall views
constexpr float kLean = 100;        // units the camera leans towards a pressed arrow
constexpr float kGlideTime = 1;     // seconds
constexpr float kTurnFade = 0.15f;  // seconds to black and as long back
constexpr float kPi = 3.1415927f;
}  // namespace

void WallArrow::OnFrame() {
    if (!game::InputOf(*this).KeyWentDown(key_) || !navigation::ArrowReady(Object())) return;
    RestartOppositeArrow();
    StopAllRoutines();
    StartRoutine(CameraMoveButton());
    StartRoutine("smoothMouseUpAs", SmoothMouseUpAs());
}

void WallArrow::OnPointerDown() {
    RestartOppositeArrow();
    StopAllRoutines();
    StartRoutine("smoothMouseDown", Glide(GlideTo::Lean));
}

void WallArrow::OnPointerClick() {
    upAsTrue = true;
    StartRoutine(turnName_, CameraMoveTurn());
}

// After a click (which comes first in the same frame) the glide waits for the jump; after a
// release off the arrow the camera goes straight back onto the wall it leaned from.
void WallArrow::OnPointerUp() {
    if (!upAsTrue) {
        StopRoutines("smoothMouseDown");
        StartRoutine("smoothMouseUp", Glide(GlideTo::Wall));
    } else {
        StartRoutine("smoothMouseUpAs", SmoothMouseUpAs());
        upAsTrue = false;
    }
}

// Hiding an object ends the routines of its components: a glide still running there stops.
void WallArrow::RestartOppositeArrow() {
    oppositeArrow->Hide();
    oppositeArrow->Show();
}

// An ease-out over 1 s from where the camera is. Only x changes, and only for a camera within
// smoothMove of a wall view; any other camera stays where it is.
Routine WallArrow::Glide(GlideTo to) {
    Ref<GameObject> camera(game::MainCameraOf(*this));
    const Vec3 start = camera->LocalPosition();
    float endX = start.x;
    for (int i = 0; i < kWalls; ++i) {
        const float w = kWallWidth * float(i);
        if (endX >= w - smoothMove && endX <= w + smoothMove) endX = to == GlideTo::Lean ? w + direction_ * kLean : w;
    }
    float t = 0;
    while (t < kGlideTime) {
        t += Time::Delta();
        if (t > kGlideTime) t = kGlideTime;
        const float f = Clamp01(std::sin(t / kGlideTime * kPi / 2));
        camera->SetLocalPosition({start.x * (1 - f) + endX * f, start.y, start.z});  // exactly endX at f = 1
        co_await NextFrame{};
    }
}

Routine WallArrow::SmoothMouseUpAs() {
    co_await Seconds(kTurnFade);
    co_await NextFrame{};  // the jump, made 0.15 s after the same click, has happened
    StartRoutine("smoothMouseUpAs", Glide(GlideTo::Wall));
}

Routine WallArrow::CameraMoveTurn() {
    StartRoutine(game::Controller().FadeIn(kTurnFade));
    co_await Seconds(kTurnFade);
    StopRoutines("smoothMouseDown");
    CameraSort();
    StartRoutine(game::Controller().FadeOut(kTurnFade));
}

Routine WallArrow::CameraMoveButton() {
    StartRoutine("smoothMouseDown", Glide(GlideTo::Lean));
    StartRoutine(game::Controller().FadeIn(kTurnFade));
    co_await Seconds(kTurnFade);
    StopRoutines("smoothMouseDown");
    CameraSort();
    StartRoutine(game::Controller().FadeOut(kTurnFade));
}

// The left arrow tests the first wall, then the others upwards; the right arrow the fourth, then
// downwards. A camera that has just jumped lies beyond the walls still to be tested, except after
// the wrap-around, which therefore ends the search.
void WallArrow::CameraSort() {
    GameObject& camera = game::MainCameraOf(*this);
    const Vec3 p0 = camera.Position();
    for (int k = 0; k < kWalls; ++k) {
        const int wall = direction_ < 0 ? k : kWalls - 1 - k;
        const float w = kWallWidth * float(wall);
        const float x = camera.Position().x;
        if (x < w - smoothMove || x > w + smoothMove) continue;
        const int next = (wall + int(direction_) + kWalls) % kWalls;
        camera.SetPosition({kWallWidth * float(next) - direction_ * smoothMove, p0.y, p0.z});
        if (k == 0) return;
    }
}
