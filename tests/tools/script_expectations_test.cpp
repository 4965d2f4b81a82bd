#include <gtest/gtest.h>

#include "../core/controller_fixture.h"
#include "check/script_expectations.h"

namespace {

// The inventory scene with something nearer than the box over its middle.
const char* kCover = R"([{"name": "Cover", "position": [180, 0, -10], "collider": {"box": [60, 100]}}])";

struct Case {
    const char* expectation;
    const char* problem;  // "" when it holds
};

void CheckAll(InventoryFixture& f, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectation);
        EXPECT_EQ(CheckExpectation(f.game, c.expectation), c.problem);
    }
}

}  // namespace

TEST(ScriptExpectations, EachFormHoldsOrSaysWhatItFoundInstead) {
    InventoryFixture f;
    f.gm().nowPosition = "Clock";
    f.gm().ScreenArrowMiddle();
    f.Give("Axe");
    CheckAll(f, {
        {"position Clock", ""},
        {"position none", "the position is \"Clock\""},
        {"position", "needs a position or none"},
        {"camera 0 0", ""},
        {"camera 0.5 -0.5", ""},  // within a unit
        {"camera 3840 0", "the camera is at 0 0"},
        {"camera left", "needs X Y"},
        {"clickable /Cabin/Box", ""},
        {"unclickable /Cabin/Box", "/Cabin/Box is clickable"},
        {"clickable /Nowhere", "there is no object /Nowhere"},
        {"unclickable /Nowhere", "there is no object /Nowhere"},
        {"clickable /Cabin/Clock", "/Cabin/Clock has no collider"},
        {"hand /Cabin/Box", "the pointer shows no hand over /Cabin/Box"},  // nothing on it answers
        {"no hand /Cabin/Box", ""},
        {"hand /Main Camera/Inventory/Panel/Page1/Frame0", ""},
        {"no hand /Main Camera/Inventory/Panel/Page1/Frame0", "the pointer shows the hand over /Main Camera/Inventory/Panel/Page1/Frame0"},
        {"hand /Nowhere", "there is no object /Nowhere"},
        {"shown /Cabin/Box", ""},
        {"hidden /Cabin/Clock/Hands1", ""},
        {"hidden /Cabin/Box", "/Cabin/Box is shown"},
        {"arrows WallRight WallLeft", ""},
        {"arrows Bottom", "the arrows on are WallLeft WallRight"},
        {"item Axe", ""},
        {"no item Axe", "the inventory holds \"Axe\""},
        {"item Ear", "the inventory does not hold \"Ear\""},
        {"no item Ear", ""},
        {"saved", "there is no progress file"},
        {"log Who am I", "the debug log has no line \"Who am I\""},
        {"no log Who am I", ""},
        {"log", "needs the line's text"},
        {"fly", "unknown expectation \"fly\" (position, camera, clickable, unclickable, hand, no hand, shown, hidden, "
                "arrows, item, no item, log, no log, saved)"},
    });

    f.game.storage().Write("save1", "{}");
    f.game.log().Debug("Who am I, then");  // a line only containing the text is not it
    f.game.log().Debug("Who am I");
    f.gm().ScreenArrowNone();
    f.Obj("/Cabin/Box").SetColliderEnabled(false);
    CheckAll(f, {
        {"saved", ""},
        {"log Who am I", ""},
        {"no log Who am I", "the debug log has the line \"Who am I\""},
        {"log Who am", "the debug log has no line \"Who am\""},
        {"arrows", ""},
        {"clickable /Cabin/Box", "/Cabin/Box's collider is off"},
        {"unclickable /Cabin/Box", ""},
    });
    f.Obj("/Cabin/Box").Hide();
    CheckAll(f, {{"clickable /Cabin/Box", "/Cabin/Box is hidden"}});
}

// Clickable means a click at the collider's centre reaches the object, not merely that it could.
TEST(ScriptExpectations, AnObjectCoveredByANearerColliderIsNotClickable) {
    InventoryFixture f(kCover);
    CheckAll(f, {
        {"clickable /Cabin/Box", "a click at its centre reaches /Cover"},
        {"unclickable /Cabin/Box", ""},
        {"clickable /Cover", ""},
    });
}
