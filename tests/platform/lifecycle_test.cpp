#include <gtest/gtest.h>

#include "probes.h"

using Events = std::vector<std::string>;

namespace {

HeadlessGame MakeGame() {
    HeadlessGame game;
    game.registry().Add<Recorder>("Recorder");
    return game;
}

const char* kTree = R"([
  {"name": "A", "components": [{"type": "Recorder"}, {"type": "Recorder", "tag": "A2"}],
   "children": [
     {"name": "B", "components": [{"type": "Recorder"}],
      "children": [{"name": "C", "components": [{"type": "Recorder"}]}]},
     {"name": "Off", "active": false, "components": [{"type": "Recorder"}]}]}
])";

}  // namespace

TEST(Lifecycle, LoadCreatesAndShowsActiveObjectsParentsFirstAndHiddenOnesNever) {
    RecorderSink rec;
    HeadlessGame game = MakeGame();
    game.LoadText(kTree);
    EXPECT_EQ(rec.events, (Events{"A:Created", "A:Shown", "A2:Created", "A2:Shown", "B:Created", "B:Shown",
                                  "C:Created", "C:Shown"}));
    rec.Clear();
    game.Step();
    EXPECT_EQ(rec.events, (Events{"A:FirstFrame", "A2:FirstFrame", "B:FirstFrame", "C:FirstFrame"}));
    rec.Clear();
    game.Step();
    EXPECT_TRUE(rec.events.empty());
}

TEST(Lifecycle, HidingAndShowingWalkTheSubtreeAndFirstFrameComesInTheNextFrame) {
    RecorderSink rec;
    HeadlessGame game = MakeGame();
    game.LoadText(kTree);
    game.Step();
    rec.Clear();

    game.Object("/A/B").Hide();
    EXPECT_EQ(rec.events, (Events{"B:Hidden", "C:Hidden"}));
    rec.Clear();
    game.Object("/A/B").Show();
    EXPECT_EQ(rec.events, (Events{"B:Shown", "C:Shown"}));  // created once only
    rec.Clear();

    // A hidden object shown for the first time is created then; its first frame waits a frame.
    game.Object("/A/Off").Show();
    EXPECT_EQ(rec.events, (Events{"Off:Created", "Off:Shown"}));
    rec.Clear();
    game.Step();
    EXPECT_EQ(rec.events, (Events{"Off:FirstFrame"}));

    // Hiding a parent of an already hidden child calls nothing on the child.
    game.Object("/A/B/C").Hide();
    rec.Clear();
    game.Object("/A/B").Hide();
    EXPECT_EQ(rec.events, (Events{"B:Hidden"}));
}

TEST(Lifecycle, DestroyCallsHiddenThenDestroyedAndReferencesReadEmpty) {
    RecorderSink rec;
    HeadlessGame game = MakeGame();
    game.LoadText(kTree);
    Ref<GameObject> b(game.Object("/A/B"));
    Ref<GameObject> c(game.Object("/A/B/C"));
    rec.Clear();
    game.scene().Destroy(game.Object("/A/B"));
    EXPECT_EQ(rec.events, (Events{"B:Hidden", "C:Hidden", "B:Destroyed", "C:Destroyed"}));
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_EQ(game.scene().Find("/A/B"), nullptr);
    EXPECT_THROW(b->Name(), ContentError);
    game.Step();  // frees the objects; nothing dangles
    EXPECT_FALSE(b);

    // Never shown: destroyed without OnHidden and without OnDestroyed (it was never created).
    rec.Clear();
    game.scene().Destroy(game.Object("/A/Off"));
    EXPECT_TRUE(rec.events.empty());
}

TEST(Lifecycle, DelayedDestroyHappensAfterTheRoutinesOfTheFrameItFallsDueIn) {
    RecorderSink rec;
    HeadlessGame game = MakeGame();
    game.LoadText(kTree);
    Ref<GameObject> b(game.Object("/A/B"));
    game.scene().Destroy(*b, 0.05);  // three frames at 60 per second
    game.Step(2);
    EXPECT_TRUE(b);
    game.Step();
    EXPECT_FALSE(b);
}

namespace {
// Hides, destroys or re-parents during its own OnCreated, to prove the walks are guarded.
class Meddler : public Component {
public:
    std::string action;
    Ref<GameObject> target;
    template <class F> void Declare(F& f) { f("action", action); f("target", target); }
    void OnCreated() override {
        if (action == "hide") target->Hide();
        else if (action == "destroy") Object().GetScene().Destroy(*target);
        else if (action == "reparent") target->SetParent(nullptr);
        else if (action == "add") Object().AddComponent<Recorder>().tag = "added";
    }
};
}  // namespace

TEST(Lifecycle, CallbacksThatChangeTheTreeDuringAWalkAreAppliedSafely) {
    struct Case {
        const char* action;
        Events expected;
    };
    const Case cases[] = {
        // Hiding a sibling that the walk has not reached: it is never shown.
        {"hide", {"P:Created", "P:Shown"}},
        // Destroying it: it is never called at all.
        {"destroy", {"P:Created", "P:Shown"}},
        // Moving it to the root shows it there and then; the outer walk does not call it again.
        {"reparent", {"S:Created", "S:Shown", "T:Created", "T:Shown", "P:Created", "P:Shown"}},
        // A component added to an object mid-walk comes to life once, not twice.
        {"add", {"M:Created", "M:Shown", "P:Created", "P:Shown", "S:Created", "S:Shown", "T:Created",
                 "T:Shown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        RecorderSink rec;
        HeadlessGame game = MakeGame();
        game.registry().Add<Meddler>("Meddler");
        game.LoadText(std::string(R"([{"name": "Root", "children": [
            {"name": "M", "components": [{"type": "Meddler", "action": ")") + c.action + R"(", "target": "/Root/S"}]},
            {"name": "P", "components": [{"type": "Recorder"}]},
            {"name": "S", "components": [{"type": "Recorder"}],
             "children": [{"name": "T", "components": [{"type": "Recorder"}]}]}]}])");
        EXPECT_EQ(rec.events, c.expected);
        game.Step();
    }
}

TEST(Lifecycle, ComponentAddedToAShownObjectComesToLifeAtOnce) {
    RecorderSink rec;
    HeadlessGame game = MakeGame();
    GameObject& box = game.scene().Create("/Box");
    auto& r = box.AddComponent<Recorder>();
    EXPECT_EQ(rec.events, (Events{"Box:Created", "Box:Shown"}));
    EXPECT_EQ(r.TypeName(), "Recorder");
    rec.Clear();
    game.Step();
    EXPECT_EQ(rec.events, (Events{"Box:FirstFrame"}));
}

namespace {
struct Faulty : Component {
    Ref<GameObject> missing;
    int frames = 0;
    template <class F> void Declare(F& f) { f("missing", missing); }
    void OnFrame() override {
        ++frames;
        missing->Show();
    }
};
}  // namespace

TEST(Lifecycle, AContentErrorInACallbackIsOneDiagnosticAndTheGameGoesOn) {
    HeadlessGame game;
    game.registry().Add<Faulty>("Faulty");
    game.LoadText(R"([{"name": "Lamp", "components": [{"type": "Faulty"}]}])");
    game.Step(3);
    auto& f = game.Object("/Lamp").GetComponent<Faulty>();
    EXPECT_EQ(f.frames, 3);
    ASSERT_EQ(game.log().Diagnostics().size(), 3u);
    EXPECT_EQ(game.log().Diagnostics()[0], "scene: Faulty on /Lamp: empty reference 'missing'");
    EXPECT_TRUE(game.log().DebugLines().empty());  // the game's own log is untouched
}
