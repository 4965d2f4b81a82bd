/*
 * Loads scene files, given as text or read from a directory, and checks what a good file builds
 * and what message a bad one gives. Zoom declares settings of several kinds for the loader to
 * fill, and LoadError runs a load and hands back its message, having checked that a failed load
 * left nothing behind. The first tests read objects, references and merged files from a loaded
 * game. The later ones feed in faults, out-of-range numbers and deep nesting, and compare the
 * start of the message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../probes.h"

namespace {
// Holds one setting of each kind tested here: optional text, object reference, number, whole
// number, flag and list of references. It does nothing with them.
class Zoom : public Component {
public:
    std::optional<std::string> changePosition;
    Ref<GameObject> backGround;
    float moveX = 0;
    int arrow = 0;
    bool colliderOff = false;
    SceneList<Ref<GameObject>> onObjects;
    // The loader passes in a visitor that pairs the names used in the file with the fields. A name
    // not declared here is refused as an unknown setting, so a new field needs its line here to be
    // loadable.
    template <class F> void Declare(F& f) {
        f("changePosition", changePosition); f("backGround", backGround); f("moveX", moveX);
        f("arrow", arrow); f("colliderOff", colliderOff); f("onObjects", onObjects);
    }
};

// Returns the message of a failed load, or an empty string when the file loaded, which lets the
// same helper show that a file is accepted. Zoom is registered so that faults inside its settings
// are reached instead of stopping at an unknown type.
std::string LoadError(const std::string& text) {
    HeadlessGame game;
    game.registry().Add<Zoom>("Zoom");
    try {
        game.Load(SceneSource::FromText("content/scenes/cabin.json", text));
    } catch (const SceneLoadError& e) {
        // Nothing was written to the player's data directory, and nothing of the file was kept.
        EXPECT_TRUE(std::filesystem::is_empty(game.storage().Directory()));
        EXPECT_EQ(game.scene().RootCount(), 0);
        EXPECT_TRUE(game.scene().ComponentsInCreationOrder().empty());
        return e.what();
    }
    return "";
}
}  // namespace

TEST(SceneFile, LoadsObjectsPartsAndSettings) {
    HeadlessGame game;
    game.registry().Add<Zoom>("Zoom");
    game.LoadText(R"([{"name": "Cabin", "children": [
        {"name": "Wall2", "position": [3840, 0], "scale": [2, 2]},
        {"name": "Clock", "position": [512, 300, 4], "rotation": 30,
         "sprite": {"image": "cabin/clock.svg", "order": 20},
         "collider": {"box": [260, 540], "enabled": false},
         "components": [{"type": "Zoom", "changePosition": "Clock", "backGround": "../Wall2", "moveX": -980,
                         "arrow": 1, "colliderOff": true, "onObjects": ["/Cabin/Wall2", null]}]}]}])");
    GameObject& clock = game.Object("/Cabin/Clock");
    auto& z = clock.GetComponent<Zoom>();
    EXPECT_EQ(z.changePosition, "Clock");
    // "../Wall2" starts at the clock, goes up to Cabin and down again, and ends at the same object
    // as the absolute path.
    EXPECT_EQ(z.backGround.Get(), &game.Object("/Cabin/Wall2"));
    EXPECT_EQ(z.moveX, -980);
    EXPECT_EQ(z.arrow, 1);
    EXPECT_TRUE(z.colliderOff);
    // The null entry keeps its place in the list, so the size is 2 and positions do not shift.
    // Using that empty reference throws, and so does index 2, one past the end.
    EXPECT_EQ(z.onObjects.size(), 2);
    EXPECT_THROW(z.onObjects[1]->Show(), ContentError);
    EXPECT_THROW(z.onObjects[2], ContentError);
    EXPECT_EQ(clock.LocalPosition(), (Vec3{512, 300, 4}));
    // The single number in the file is the turn about z in degrees; it is compared with a
    // tolerance because converting an angle can leave a rounding error.
    EXPECT_NEAR(clock.LocalEuler().z, 30, 1e-3);
    EXPECT_EQ(clock.GetSprite().image, "cabin/clock.svg");
    EXPECT_FALSE(clock.ColliderEnabled());
}

TEST(SceneFile, FilesMergeUnderEachOthersObjectsWhateverTheirOrder) {
    HeadlessGame game;
    // The file added first hangs its objects under a parent that the second file makes, so a load
    // that went strictly in the order of adding would not find it.
    SceneSource source = SceneSource::FromText("b.json", R"({"parent": "/Cabin/Wall1", "objects": [{"name": "Oven"}]})");
    source.AddText("a.json", R"([{"name": "Cabin", "children": [{"name": "Wall1"}]}])");
    game.Load(source);
    EXPECT_TRUE(game.scene().Find("/Cabin/Wall1/Oven"));
}

TEST(SceneFile, ABrokenFileStopsTheLoadWithOneMessageNamingWhereAndWhat) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A message names the file, then the object's path and the setting, then the fault; "/" stands
    // for the top level. The number limits come from the field: 99999999999 is above the int
    // maximum of 2147483647, 1e39 is above a float's of about 3.4e38, and 1e999 is beyond a
    // double's of about 1.8e308, so the JSON reader itself refuses it.
    const Case cases[] = {
        {R"([{"name": "Cabin",)", "content/scenes/cabin.json: bad JSON: parse error"},
        {R"([{"name": "Cabin", "components": [{"type": "Zoomer"}]}])",
         "content/scenes/cabin.json: /Cabin: unknown component type \"Zoomer\""},
        {R"([{"name": "Cabin", "components": [{"type": "Zoom", "moveXX": 1}]}])",
         "content/scenes/cabin.json: /Cabin: Zoom.moveXX: unknown setting"},
        {R"([{"name": "Cabin", "components": [{"type": "Zoom", "moveX": "far"}]}])",
         "content/scenes/cabin.json: /Cabin: Zoom.moveX: expected a number, got a string"},
        {R"([{"name": "Cabin", "components": [{"type": "Zoom", "arrow": 1.5}]}])",
         "content/scenes/cabin.json: /Cabin: Zoom.arrow: expected a whole number, got a number"},
        {R"([{"name": "Cabin", "components": [{"type": "Zoom", "backGround": "/Cabin/Wall9"}]}])",
         "content/scenes/cabin.json: /Cabin: Zoom.backGround: no object at \"/Cabin/Wall9\""},
        {R"([{"name": "Cabin", "components": [{"type": "Zoom", "onObjects": ["/Cabin", "/Nope"]}]}])",
         "content/scenes/cabin.json: /Cabin: Zoom.onObjects[1]: no object at \"/Nope\""},
        {R"([{"name": "Cabin", "children": [{"name": "Clock"}, {"name": "Clock"}]}])",
         "content/scenes/cabin.json: /Cabin: duplicate child name \"Clock\""},
        {R"([{"name": "Cabin"}, {"name": "Cabin"}])", "content/scenes/cabin.json: /: duplicate child name \"Cabin\""},
        {R"([{"name": "Cabin", "sprite": {"image": 3}}])",
         "content/scenes/cabin.json: /Cabin: sprite.image: expected a string, got a number"},
        {R"([{"name": "Cabin", "colour": [1, 1, 1]}])", "content/scenes/cabin.json: /Cabin: colour: unknown key"},
        {R"([{"name": "Cabin", "collider": {}}])",
         "content/scenes/cabin.json: /Cabin: collider: needs either \"box\" or \"polygon\""},
        {R"({"parent": "/Attic", "objects": []})",
         "content/scenes/cabin.json: parent \"/Attic\" does not exist (yet)"},
        {R"([{"position": [0, 0]}])", "content/scenes/cabin.json: /: an object needs a \"name\""},
        // Numbers beyond what their setting can hold are refused, not wrapped or made infinite.
        {R"([{"name": "Cabin", "components": [{"type": "Zoom", "arrow": 99999999999}]}])",
         "content/scenes/cabin.json: /Cabin: Zoom.arrow: 99999999999 is out of range"},
        {R"([{"name": "Cabin", "components": [{"type": "Zoom", "arrow": -99999999999}]}])",
         "content/scenes/cabin.json: /Cabin: Zoom.arrow: -99999999999 is out of range"},
        {R"([{"name": "Cabin", "components": [{"type": "Zoom", "moveX": 1e39}]}])",
         "content/scenes/cabin.json: /Cabin: Zoom.moveX: 1e+39 is out of range"},
        {R"([{"name": "Cabin", "position": [0, 1e39]}])", "content/scenes/cabin.json: /Cabin: position: 1e+39 is out of range"},
        // Beyond a double: the JSON itself is bad, and says where.
        {R"([{"name": "Cabin", "components": [{"type": "Zoom", "moveX": 1e999}]}])",
         "content/scenes/cabin.json: bad JSON: number overflow parsing '1e999' at line 1"},
        {R"([{"name": "Cabin", "position": [-3.5e380, 0]}])", "content/scenes/cabin.json: bad JSON: number overflow"},
    };
    for (const Case& c : cases) {
        // rfind with position 0 can match at the very start only, so this asks whether the message
        // begins with the expected text. The rest, such as the JSON reader's own wording, may
        // vary.
        std::string got = LoadError(c.text);
        EXPECT_EQ(got.rfind(c.message, 0), 0u) << "text:     " << c.text << "\nexpected: " << c.message
                                               << "\ngot:      " << got;
    }
}

// Nesting deeper than any scene needs is refused before anything walks it: 20,000 nested arrays (a
// 40 KB file) once overflowed the stack of the walks over scene data.
TEST(SceneFile, NestingBeyondTheLimitIsABadFile) {
    // The brackets are balanced, so the text is valid JSON and depth is the reason it is refused.
    const std::string deepArrays = "[{\"name\": \"Cabin\", \"x\": " + std::string(20000, '[') + std::string(20000, ']') + "}]";
    EXPECT_EQ(LoadError(deepArrays).rfind("content/scenes/cabin.json: nested deeper than 128 levels", 0), 0u);

    // One step down adds an object and its children array, two levels of JSON. Depth 30 gives 1 +
    // 60 + 1 = 62 levels, under the limit of 128, while depth 10000 gives 20002. The repeated name
    // is no duplicate, because the objects are nested rather than siblings.
    auto nested = [](int depth) {  // an object path `depth` children deep
        std::string text = "[";
        for (int i = 0; i < depth; ++i) text += "{\"name\": \"A\", \"children\": [";
        text += "{\"name\": \"B\"}";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text + "]";
    };
    EXPECT_EQ(LoadError(nested(10000)).rfind("content/scenes/cabin.json: nested deeper than 128 levels", 0), 0u);
    // Well inside the limit still loads.
    const std::string fine = nested(30);
    EXPECT_EQ(LoadError(fine), "");
}

TEST(SceneFile, FromDirectoryReadsEveryJsonFileInNameOrder) {
    HeadlessGame scratch;  // for a temporary directory
    auto dir = scratch.storage().Directory() / "scenes";
    std::filesystem::create_directories(dir);
    // The walls are written first although they sort second. The temporary stream closes at the
    // end of its statement, so the text is on disk before the directory is read.
    std::ofstream(dir / "20_walls.json") << R"({"parent": "/Cabin", "objects": [{"name": "Wall1"}]})";
    std::ofstream(dir / "10_cabin.json") << R"([{"name": "Cabin"}])";
    std::ofstream(dir / "notes.txt") << "not a scene";
    SceneSource source = SceneSource::FromDirectory(dir);
    ASSERT_EQ(source.files.size(), 2u);
    // The text file is left out and the cabin comes first. This check is what proves the sorting,
    // since files merge in either order and the load below would succeed anyway.
    EXPECT_NE(source.files[0].name.find("10_cabin.json"), std::string::npos);
    HeadlessGame game;
    game.Load(source);
    EXPECT_TRUE(game.scene().Find("/Cabin/Wall1"));
}
