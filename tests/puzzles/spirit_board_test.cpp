/*
 * Checks the talking board: one component lays the planchette where the board is clicked with the
 * right item, the other lets it be dragged and sends it gliding when it is let go near a marker.
 * BoardScene builds the scene, LaidAt does the laying that a drag needs first, and DragTo performs
 * a whole drag. The tests then read the planchette's position and its collider, which is off
 * during a glide.
 */
#include <gtest/gtest.h>

#include "puzzle_stage.h"
#include "puzzles/spirit_board.h"

namespace {

using nlohmann::json;

// How far from a marker's centre a release still counts, measured along x and y separately: the
// corner point (410, 490) is caught by L1 at (500, 400), although it is about 127 away in a
// straight line.
constexpr float kGap = 90;

// The board at the world's origin: letters L0 (-1000, 400) and L1 (500, 400), their numbers N0
// (-1000, -300) and N1 (500, -300), the good-bye field x -400 .. 400 at y -650, and No at
// (1200, 800). The planchette (hidden at (0, -100)) is dragged within x -1200 .. 1200, y -800 .. 900;
// the planchette item is "Key". /Steam stands for the desktop build's marker.
std::string BoardScene(bool desktop = true) {
    json markers = json::array();
    // The first entry spells out std::tuple and so fixes the element type; the plain braces after
    // it convert to that type.
    for (auto [name, x, y] : {std::tuple{"L0", -1000, 400}, {"L1", 500, 400}, {"N0", -1000, -300}, {"N1", 500, -300},
                              {"No", 1200, 800}})
        markers.push_back({{"name", name}, {"position", {x, y}}});
    json board = {{"name", "Board"}, {"children", markers}};
    // The surface is 2600 by 1900, a little larger than the clamp area, so a click can hit the
    // board and still lie outside the area where the planchette may go.
    board["children"].push_back(
        {{"name", "Surface"}, {"position", {0, 0, 1}}, {"collider", {{"box", {2600, 1900}}}},
         {"components", {{{"type", "ActivePlanchette"}, {"nowPosition", "Whizzer Board"}, {"itemString", "Key"},
                          {"planchette", "/Board/Planchette"}, {"clampMinX", -1200}, {"clampMaxX", 1200},
                          {"clampMinY", -800}, {"clampMaxY", 900}}}}});
    // At z -2 the planchette lies in front of the surface at z 1, so a press where both are takes
    // the planchette as long as its collider is on. Its clamp values repeat those of the surface.
    board["children"].push_back(
        {{"name", "Planchette"}, {"active", false}, {"position", {0, -100, -2}}, {"sprite", json::object()},
         {"collider", {{"box", {200, 200}}}},
         {"components", {{{"type", "WhizzerBoard"}, {"standardPosition", "/Board"}, {"clampMinX", -1200},
                          {"clampMaxX", 1200}, {"clampMinY", -800}, {"clampMaxY", 900}, {"zoomScale", 1},
                          {"characters", {"/Board/L0", "/Board/L1"}}, {"numbers", {"/Board/N0", "/Board/N1"}},
                          {"gap", kGap}, {"moveTime", 0.7}, {"goodByeMinX", -400}, {"goodByeMaxX", 400},
                          {"goodByeY", -650}, {"no", "/Board/No"}, {"steamManager", "/Steam"},
                          {"mobilePosControlX", 0}, {"mobilePosControlY", 220}}}}});
    return json::array({board, {{"name", "Steam"}, {"active", desktop}}}).dump();
}

const char* kPlanchette = "/Board/Planchette";

Vec2 Where(PuzzleStage& s) {
    const Vec3 p = s.At(kPlanchette);
    return {p.x, p.y};
}

// Drags the planchette from its centre to `to` and lets go there. The pointer's way through window
// pixels rounds a little, so the planchette is set exactly at `to` just before the release.
void DragTo(PuzzleStage& s, Vec2 to) {
    // The step between moving the pointer and letting go gives the drag a frame to follow. The
    // exact placement is skipped while the collider is off, since it would shift a planchette that
    // is gliding and not held.
    s.game.Press(kPlanchette);
    s.game.PointerToWorld(to);
    s.game.Step();
    if (s.Obj(kPlanchette).ColliderEnabled()) s.Obj(kPlanchette).SetLocalPosition({to.x, to.y, -2});
    s.game.Release();
}

// Uses up the "Key" item to lay the planchette, which is hidden until then. `at` should lie inside
// the clamp area if the planchette is to end exactly there.
PuzzleStage LaidAt(Vec2 at, bool desktop = true) {
    PuzzleStage s(BoardScene(desktop), "Whizzer Board");
    s.Hold("Key");
    s.game.ClickWorld(at);
    return s;
}

}  // namespace

TEST(ActivePlanchette, LaysThePlanchetteWhereTheBoardIsClickedWithinItsArea) {
    struct Row {
        const char* item;  // nullptr: nothing selected
        Vec2 click, laidAt;
        bool laid;
    } rows[] = {
        {"Key", {-300, 200}, {-300, 200}, true},
        {"Key", {-1290, -900}, {-1200, -800}, true},  // clamped into the area
        {"Axe", {-300, 200}, {}, false},
        {nullptr, {-300, 200}, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item ? row.item : "no item");
        PuzzleStage s(BoardScene(), "Whizzer Board");
        if (row.item) s.Hold(row.item);
        // Clears the sounds after the item is in hand, so what is counted below comes from the
        // click alone.
        s.ClearSounds();
        s.game.ClickWorld(row.click);
        EXPECT_EQ(s.Shown(kPlanchette), row.laid);
        if (!row.laid) {
            EXPECT_TRUE(s.Sounds().empty());
            EXPECT_EQ(s.Clock(), 0);
            continue;
        }
        EXPECT_NEAR(Where(s).x, row.laidAt.x, 1e-3);
        EXPECT_NEAR(Where(s).y, row.laidAt.y, 1e-3);
        EXPECT_EQ(s.At(kPlanchette).z, -2);
        EXPECT_EQ(s.Sounds(), std::vector<int>{5});
        EXPECT_EQ(s.SlotOf("Key"), -1) << "the item is used up";
        EXPECT_EQ(s.Clock(), 7);
    }
}

TEST(WhizzerBoard, LetGoAtALetterItGlidesToItsNumberAndBack) {
    // Each row gets a fresh board. The good-bye field is widened by the gap as well: x 400 + 90 =
    // 490 still counts and leads to No at (1200, 800). At x -1000 + 92 = -908 the release is 2
    // past the reach of L0, so the planchette stays put.
    struct Row {
        const char* what;
        Vec2 release, end;
    } rows[] = {
        {"on a letter", {-1000, 400}, {-1000, -300}},
        {"a gap from a letter's centre", {500 - kGap, 400 + kGap}, {500, -300}},
        {"on a number", {-1000, -300}, {-1000, 400}},
        {"on good-bye", {400 + kGap, -650}, {1200, 800}},
        {"between two letters", {-250, 400}, {-250, 400}},
        {"just past a catch area", {-1000 + kGap + 2, 400}, {-1000 + kGap + 2, 400}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PuzzleStage s = LaidAt({0, 0});
        DragTo(s, row.release);
        // Longer than the 0.7 s glide, so the planchette has arrived and its collider is back on.
        s.game.Advance(1.0);
        EXPECT_NEAR(Where(s).x, row.end.x, 1e-2);
        EXPECT_NEAR(Where(s).y, row.end.y, 1e-2);
        EXPECT_TRUE(s.Obj(kPlanchette).ColliderEnabled());
    }
}

TEST(WhizzerBoard, CannotBeCaughtWhileItGlides) {
    PuzzleStage s = LaidAt({0, 0});
    DragTo(s, {-1000, 400});
    EXPECT_FALSE(s.Obj(kPlanchette).ColliderEnabled());
    s.game.Advance(0.3);
    // Taken before the second grab, at 0.3 s of the 0.7 s glide; being above -300 proves that the
    // grab really came in mid-glide. Had it caught the planchette, the release at L1 would have
    // led to x 500 and not -1000.
    const Vec2 mid = Where(s);
    DragTo(s, {500, 400});  // a grab in mid-glide reaches the board beneath, not the planchette
    s.game.Advance(1.0);
    EXPECT_NEAR(Where(s).x, -1000, 1e-2);
    EXPECT_NEAR(Where(s).y, -300, 1e-2);
    EXPECT_GT(mid.y, -300);
}

TEST(WhizzerBoard, ADragStaysInsideItsAreaAndKeepsThePhonesOffsetFromTheFinger) {
    for (bool desktop : {true, false}) {
        SCOPED_TRACE(desktop ? "desktop" : "phone");
        PuzzleStage s = LaidAt({0, 0}, desktop);
        // The phone's lift is mobilePosControlY, so a finger at y 100 holds the planchette at 320.
        // The clamp applies to the lifted point: clamping the finger first would give 900 + 220 =
        // 1120 at the top edge.
        const float lift = desktop ? 0 : 220;
        s.game.Press(kPlanchette);
        s.game.PointerToWorld({-300, 100});
        s.game.Step();
        EXPECT_NEAR(Where(s).x, -300, 1e-2);
        EXPECT_NEAR(Where(s).y, 100 + lift, 1e-2);
        s.game.PointerToWorld({2000, 2000});
        s.game.Step();
        EXPECT_NEAR(Where(s).x, 1200, 1e-2);
        EXPECT_NEAR(Where(s).y, 900, 1e-2);
        s.game.PointerToWorld({-2000, -2000});
        s.game.Step();
        EXPECT_NEAR(Where(s).x, -1200, 1e-2);
        EXPECT_NEAR(Where(s).y, -800, 1e-2);
        s.game.Release();
    }
}
