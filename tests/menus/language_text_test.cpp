/*
 * Adds one visible and one hidden label to the controller scene, then changes the controller's
 * language between frames and reads both labels back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../core/controller_fixture.h"

TEST(LanguageText, ALabelFollowsTheLanguageWhenShownAndWhenItChanges) {
    HeadlessGame game = fixtures::FixtureEngine();
    nlohmann::json scene = nlohmann::json::parse(fixtures::ControllerSceneJson());
    scene.push_back(nlohmann::json::parse(R"({"name": "Play", "text": {"text": "Play"},
        "components": [{"type": "LanguageText", "texts": ["Play", "시작"]}]})"));
    scene.push_back(nlohmann::json::parse(R"({"name": "Later", "active": false, "text": {"text": "Quit"},
        "components": [{"type": "LanguageText", "texts": ["Quit", "종료"]}]})"));
    game.LoadText(scene.dump());
    game.Step();
    EXPECT_EQ(game.Object("/Play").Label().text, "Play");

    GameManager::instance->languageNumber = 1;  // the options panel's language button
    // The visible label is given a frame to pick up the new number.
    game.Step();
    EXPECT_EQ(game.Object("/Play").Label().text, "시작");
    game.Object("/Later").Show();  // shown for the first time after the change
    // No frame runs after Show, so showing the label must itself set the text.
    EXPECT_EQ(game.Object("/Later").Label().text, "종료");
}
