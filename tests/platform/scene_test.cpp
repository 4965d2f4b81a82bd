/*
 * Checks what a scene does with objects once they are loaded: deep copies, lookups by path and
 * name, and reloading. The copy test loads kTemplate, where two Linker components refer to each
 * other's objects and to one outside, and compares the copy's references with the copy's own
 * objects. The reload test sets a Keeper, whose object is marked persistent on creation, beside a
 * Recorder whose object is not. Keeper's static members outlive any one game, so that test resets
 * the count before loading and clears the pointer at the end.
 */
#include <gtest/gtest.h>

#include "probes.h"

namespace {
// Points at objects inside and outside its own subtree, to show how copies remap references.
class Linker : public Component {
public:
    // Whether a copy remaps a reference depends on where its target stands, not on the field; the
    // list below mixes both kinds.
    Ref<GameObject> inside, outside;
    Ref<Linker> peer;
    Ref<TextLabel> label;
    SceneList<Ref<GameObject>> list;
    float speed = 0;
    int runtimeCounter = 0;  // not a setting: a copy starts from the default
    template <class F> void Declare(F& f) {
        f("inside", inside); f("outside", outside); f("peer", peer); f("label", label); f("list", list);
        f("speed", speed);
    }
};

// Relative paths start at the object holding the component. "peer" and "label" also name objects,
// and the reference then resolves to the Linker or the text label on that object.
const char* kTemplate = R"([
  {"name": "World", "children": [{"name": "Marker"}]},
  {"name": "Template", "active": false, "position": [5, 6, 7],
   "sprite": {"image": "ring.svg", "order": 4, "color": [1, 0, 0, 0.5]},
   "collider": {"box": [10, 20]},
   "components": [{"type": "Linker", "inside": "Child", "outside": "/World/Marker", "peer": "Child",
                   "label": "Child", "list": ["Child", "/World/Marker", null], "speed": 3}],
   "children": [{"name": "Child", "text": {"text": "hi"},
                 "components": [{"type": "Linker", "inside": "..", "peer": ".."}]}]}
])";
}  // namespace

TEST(Scene, CopyIsDeepAndRemapsReferencesThatPointedInsideTheTemplate) {
    HeadlessGame game;
    game.registry().Add<Linker>("Linker");
    game.LoadText(kTemplate);
    GameObject& tmpl = game.Object("/Template");
    // Differs from the default, so the 0 found in the copy shows that the value was not carried
    // over.
    tmpl.GetComponent<Linker>().runtimeCounter = 9;

    GameObject& copy = game.scene().Copy(tmpl);
    EXPECT_EQ(copy.Name(), "Template(Clone)");
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.LocalPosition(), (Vec3{5, 6, 7}));
    EXPECT_EQ(copy.GetSprite().tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(copy.GetSprite().order, 4);
    EXPECT_EQ(copy.GetCollider().size, (Vec2{10, 20}));

    GameObject& copyChild = *copy.FindChild("Child");
    EXPECT_EQ(copyChild.Label().text, "hi");
    auto& l = copy.GetComponent<Linker>();
    EXPECT_EQ(l.inside.Get(), &copyChild);
    EXPECT_EQ(l.outside.Get(), game.scene().Find("/World/Marker"));
    EXPECT_EQ(l.peer.Get(), &copyChild.GetComponent<Linker>());
    EXPECT_EQ(l.label.Get(), copyChild.FindLabel());
    ASSERT_EQ(l.list.size(), 3);
    EXPECT_EQ(l.list[0].Get(), &copyChild);
    EXPECT_EQ(l.list[1].Get(), game.scene().Find("/World/Marker"));
    EXPECT_FALSE(l.list[2]);
    EXPECT_EQ(l.speed, 3);
    EXPECT_EQ(l.runtimeCounter, 0);
    // The template's root counts as inside it, so the child's ".." now leads to the copy's root.
    EXPECT_EQ(copyChild.GetComponent<Linker>().inside.Get(), &copy);
    // The original still points at its own objects.
    EXPECT_EQ(tmpl.GetComponent<Linker>().inside.Get(), tmpl.FindChild("Child"));

    // A second copy beside the first gets a name of its own.
    GameObject& second = game.scene().Copy(tmpl);
    // With the same name, both copies would answer to the path "/Template(Clone)".
    EXPECT_EQ(second.Name(), "Template(Clone) 2");
    // The remapped setting names survive for diagnostics.
    EXPECT_STREQ(l.inside.Setting(), "inside");
}

TEST(Scene, LookUpByPathAndByName) {
    HeadlessGame game;
    game.LoadText(R"([{"name": "Cabin", "children": [{"name": "Wall2", "children": [{"name": "Clock"}]}]},
                      {"name": "Title", "children": [{"name": "Clock"}]}])");
    GameObject& clock = game.Object("/Cabin/Wall2/Clock");
    EXPECT_EQ(clock.Path(), "/Cabin/Wall2/Clock");
    // The search finishes Cabin's whole subtree before it reaches Title. Going level by level
    // would find /Title/Clock first, as it lies one level higher.
    EXPECT_EQ(game.scene().FindByName("Clock"), &clock);  // first in hierarchy order
    // The three steps up lead to Wall2, Cabin and the top of the scene, and Title/Clock is looked
    // up from there.
    EXPECT_EQ(clock.Find("../../../Title/Clock"), game.scene().Find("/Title/Clock"));
    EXPECT_EQ(clock.Find("."), &clock);
    EXPECT_EQ(game.scene().Find("/Cabin/Nothing"), nullptr);
    // Find answers a missing path with null, Get with an exception.
    EXPECT_THROW(game.scene().Get("/Nope"), ContentError);
}

namespace {
// Stands for the singletons: keeps itself across reloads and counts its instances.
class Keeper : public Component {
public:
    static inline Keeper* instance = nullptr;
    static inline int created = 0;
    // A new Keeper takes over the pointer but leaves the earlier object alone, so after a reload
    // both exist.
    void OnCreated() override {
        instance = this;
        ++created;
        Object().MarkPersistent();
    }
};
}  // namespace

TEST(Scene, ReloadDestroysEverythingButPersistentObjectsAndLoadsTheFilesAgain) {
    // Declared before the game and so destroyed after it, which keeps it there for anything
    // reported while the game is torn down.
    RecorderSink rec;
    HeadlessGame game;
    game.registry().Add<Keeper>("Keeper");
    game.registry().Add<Recorder>("Recorder");
    Keeper::created = 0;
    game.LoadText(R"([{"name": "Manager", "components": [{"type": "Keeper"}]},
                      {"name": "Room", "components": [{"type": "Recorder"}]}])");
    Keeper* first = Keeper::instance;
    // A Ref can be asked later whether its object still exists; a plain pointer to the destroyed
    // room would dangle.
    Ref<GameObject> room(game.Object("/Room"));
    Ref<GameObject> firstManager(first->Object());
    game.Step();
    // Drops the events of the first load, so that only those of the reload are compared.
    rec.Clear();
    game.engine().RequestReload();
    game.Step();
    // The old room is hidden and destroyed before the new one is created.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Room:Hidden", "Room:Destroyed", "Room:Created", "Room:Shown"}));
    EXPECT_FALSE(room);                 // the old room is gone
    EXPECT_TRUE(firstManager);          // the persistent one survived
    EXPECT_EQ(Keeper::created, 2);      // and the scene made a new one, which took over
    EXPECT_NE(Keeper::instance, first);
    EXPECT_EQ(game.scene().PersistentRootCount(), 2);
    EXPECT_TRUE(game.scene().Find("/Room"));
    // The Keeper belongs to the game, which ends with this test, so the static pointer must not
    // outlast it.
    Keeper::instance = nullptr;
}
