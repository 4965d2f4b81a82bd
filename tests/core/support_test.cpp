// The support every component reaches the controller and the sounds through: a message or sound
// number of 0 means none, and a scene without a controller or an audio manager costs the operation
// one diagnostic, never the program.
#include <gtest/gtest.h>

#include "controller_fixture.h"
#include "core/support.h"

namespace {

TEST(GameSupport, MessagesAndSoundsByNumberWithZeroForNone) {
    HeadlessGame game = fixtures::ControllerGame();
    game.Step();
    const TextLabel& message = *game.Object("/Main Camera/Texts/Message").FindLabel();

    game::PrintMessage(0, 2);
    game::PlaySoundUnlessNone(0);
    game.Step();
    EXPECT_EQ(message.text, "");
    EXPECT_FALSE(game.Played("sfx/0"));

    game::PrintMessage(1, 2);
    game::PlaySoundUnlessNone(2);
    game.Step();
    EXPECT_EQ(message.text, "My pockets are full. I can't carry any more.");
    EXPECT_TRUE(game.Played("sfx/2"));
}

TEST(GameSupport, AMissingSingletonEndsTheOperationWithOneDiagnostic) {
    HeadlessGame game = fixtures::FixtureEngine();
    game.LoadText(R"([
      {"name": "Main Camera", "position": [0, 0, -1000], "camera": {}},
      {"name": "Note", "collider": {"box": [100, 100]}, "components": [{"type": "OnClickTextPrint", "textNumber": 1}]},
      {"name": "Bell", "position": [300, 0], "collider": {"box": [100, 100]},
       "components": [{"type": "OnClickSFX", "sfxNumber": 2}]}])");
    game.Step();
    game.Click("/Note");
    game.Click("/Bell");
    game.Step(2);
    const auto& d = game.log().Diagnostics();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NE(d[0].find("OnClickTextPrint on /Note: no GameManager in the scene"), std::string::npos) << d[0];
    EXPECT_NE(d[1].find("OnClickSFX on /Bell: no AudioManager in the scene"), std::string::npos) << d[1];
}

}  // namespace
