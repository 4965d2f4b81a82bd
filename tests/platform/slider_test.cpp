#include <gtest/gtest.h>

#include "platform/engine_components.h"
#include "platform/slider.h"
#include "probes.h"

namespace {

// Stands in for the audio manager: remembers every value its operation was called with.
class VolumeProbe : public Component {
public:
    std::vector<float> calls;
    void SetVolume(float v) { calls.push_back(v); }
};

// A track 800 units long at y −200 for −80…0 dB, its knob (with a collider of its own, in front)
// starting half way. The camera is at the origin: world x maps to window pixel 960 + x/2.
std::string Board(const std::string& binding, const std::string& extra = "") {
    return R"([
  {"name": "Camera", "position": [0, 0, -1000], "camera": {}},
  {"name": "Options", "components": [{"type": "VolumeProbe"}]},
  {"name": "Slider", "position": [0, -200, 0])" + extra + R"(, "collider": {"box": [1000, 80]},
   "components": [{"type": "Slider", "handle": "Knob", "length": 800, "minValue": -80, "maxValue": 0,
                   "value": -40, )" + binding + R"(}],
   "children": [{"name": "Knob", "position": [300, 0, -1], "collider": {"box": [60, 60]},
                 "components": [{"type": "SliderHandle"}]}]}
])";
}

const char* kBound = R"("target": "/Options", "component": "VolumeProbe", "operation": "SetVolume")";

HeadlessGame Game(const std::string& scene) {
    HeadlessGame game;
    RegisterEngineComponents(game.registry());
    game.registry().Add<VolumeProbe>("VolumeProbe");
    game.registry().AddOperation<VolumeProbe>("SetVolume", &VolumeProbe::SetVolume);
    game.LoadText(scene);
    game.Step();
    // The first frame hands the starting value on, so the mixer starts where the slider shows.
    auto& calls = game.Object("/Options").GetComponent<VolumeProbe>().calls;
    if (scene.find("VolumeProbe\", \"operation\": \"SetVolume") != std::string::npos) {
        EXPECT_EQ(calls, std::vector<float>{-40});
    }
    calls.clear();
    return game;
}

std::vector<float>& Calls(HeadlessGame& game) { return game.Object("/Options").GetComponent<VolumeProbe>().calls; }
Slider& TheSlider(HeadlessGame& game) { return game.Object("/Slider").GetComponent<Slider>(); }
float KnobX(HeadlessGame& game) { return game.Object("/Slider/Knob").Position().x; }

}  // namespace

TEST(Slider, DraggingTheKnobCallsTheOperationWithEachNewValueClampedAtBothEnds) {
    HeadlessGame game = Game(Board(kBound));
    EXPECT_FLOAT_EQ(KnobX(game), 0);  // placed at its value when created

    game.Press("/Slider/Knob");
    EXPECT_TRUE(Calls(game).empty());  // grabbing it changes nothing
    struct Row { float pointerX, value, knobX; };
    const Row rows[] = {
        {200, -20, 200},
        {5000, 0, 400},     // past the right end
        {5200, 0, 400},     // no change, no call
        {-5000, -80, -400}, // past the left end
        {-100, -50, -100},
    };
    std::vector<float> expected;
    for (const Row& r : rows) {
        game.PointerToWorld({r.pointerX, -200});
        game.Step();
        EXPECT_NEAR(TheSlider(game).value, r.value, 1e-3) << "pointer at " << r.pointerX;
        EXPECT_NEAR(KnobX(game), r.knobX, 1e-2) << "pointer at " << r.pointerX;
        if (expected.empty() || expected.back() != r.value) expected.push_back(r.value);
    }
    game.Release();
    ASSERT_EQ(Calls(game).size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(Calls(game)[i], expected[i], 1e-3) << "call " << i;
    EXPECT_EQ(Calls(game)[1], 0);    // the ends are exact, so a saved value reads back the same
    EXPECT_EQ(Calls(game)[2], -80);
    EXPECT_FLOAT_EQ(game.Object("/Slider/Knob").Position().y, -200);
}

TEST(Slider, AKnobGrabbedOffCentreDoesNotJumpButAPressOnTheTrackDoes) {
    HeadlessGame game = Game(Board(kBound));
    game.PointerToWorld({20, -200});  // inside the knob, 20 right of its centre
    game.PointerDown();
    game.Step();
    EXPECT_TRUE(Calls(game).empty());
    game.PointerToWorld({120, -200});
    game.Step();
    EXPECT_NEAR(KnobX(game), 100, 1e-2);
    EXPECT_NEAR(TheSlider(game).value, -30, 1e-3);
    game.Release();

    game.ClickWorld({-200, -200});  // on the track, away from the knob
    EXPECT_NEAR(TheSlider(game).value, -60, 1e-3);
    EXPECT_NEAR(KnobX(game), -200, 1e-2);
    EXPECT_EQ(Calls(game).size(), 2u);
}

TEST(Slider, FollowsATurnedTrackAlongItsOwnAxis) {
    HeadlessGame game = Game(Board(kBound, R"(, "rotation": 90)"));  // the track runs upwards
    game.Press("/Slider/Knob");
    game.PointerToWorld({50, 0});  // 200 above the centre: three quarters of the way
    game.Step();
    EXPECT_NEAR(TheSlider(game).value, -20, 1e-3);
    Vec3 knob = game.Object("/Slider/Knob").Position();
    EXPECT_NEAR(knob.x, 0, 1e-2);  // stays on the track's line
    EXPECT_NEAR(knob.y, 0, 1e-2);
}

TEST(Slider, SetValueWithoutNotifyMovesTheKnobQuietly) {
    HeadlessGame game = Game(Board(kBound));
    TheSlider(game).SetValueWithoutNotify(-10);
    EXPECT_NEAR(KnobX(game), 300, 1e-2);
    TheSlider(game).SetValueWithoutNotify(12);  // clamped
    EXPECT_EQ(TheSlider(game).value, 0);
    EXPECT_NEAR(KnobX(game), 400, 1e-2);
    EXPECT_TRUE(Calls(game).empty());
}

TEST(Slider, ABindingToNothingIsReportedOnceAndTheSliderStillMoves) {
    struct Case { const char* binding; const char* diagnostic; };
    const Case cases[] = {
        {R"("target": "/Options", "component": "VolumeProbe", "operation": "Nope")",
         "scene: Slider on /Slider: no operation VolumeProbe.Nope: VolumeProbe has no operation Nope"},
        {R"("target": "/Options", "component": "AudioManager", "operation": "SetVolume")",
         "scene: Slider on /Slider: no operation AudioManager.SetVolume: /Options has no component AudioManager"},
        // No target and no component of that type anywhere in the scene to stand in.
        {R"("component": "Nothing", "operation": "SetVolume")",
         "scene: Slider on /Slider: no operation Nothing.SetVolume: empty reference 'target'"},
    };
    for (const Case& c : cases) {
        HeadlessGame game = Game(Board(c.binding));
        game.Press("/Slider/Knob");
        for (float x : {100.f, 150.f, 200.f}) {
            game.PointerToWorld({x, -200});
            game.Step();
        }
        game.Release();
        EXPECT_NEAR(TheSlider(game).value, -20, 1e-3) << c.binding;
        EXPECT_EQ(game.log().Diagnostics(), std::vector<std::string>{c.diagnostic});
    }
}
