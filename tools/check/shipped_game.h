// The shipped game on the headless engine, for tests and tools: the real content, with every game
// component registered, and the few moves a test of a puzzle needs to reach its state quickly.
//
//     ShippedGame shipped;                      // a first start, 1920 x 1080, an empty data directory
//     shipped.PlayIntoTheRoom();                // English, a new game, its introduction to the end
//     ASSERT_TRUE(shipped.GoTo("Clock"));       // zooms in as the player would, from the overview
//     shipped.GiveItem("Matches");              // into the lowest free slot, as a pick-up does
//     shipped.game.Click("/Cabin/Wall2Anchor/Wall2/...");
//     EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
//
// The clips are synthesised once per process and content folder and shared by every later game.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/headless_game.h"

class GameManager;

class ShippedGame {
public:
    using Files = std::vector<std::pair<std::string, std::string>>;
    struct Options {
        std::filesystem::path content = DefaultContent();
        HeadlessGame::Options headless{};
        Files files{};  // written to the data directory before the content loads: a player's saves
    };

    // Throws SceneLoadError when the content does not load.
    ShippedGame() : ShippedGame(Options{}) {}
    explicit ShippedGame(Options options);

    HeadlessGame game;

    // The source tree's content folder.
    static std::filesystem::path DefaultContent();

    // Every diagnostic (the synthesiser's timing is a note, not one of them).
    std::vector<std::string> Faults();
    GameManager& gm();

    // A first run up to the room: English chosen by a double click, then a new game's introduction.
    void PlayIntoTheRoom();
    // Into the view `position` the way the player gets there: the outer views first, each zoom's
    // hotspot clicked through the pointer from the room overview of its wall. False, with the game
    // left where it stopped, when no zoom leads there or a click did not arrive.
    bool GoTo(std::string_view position);
    // The item whose pick-up carries the key `key`, into the lowest free slot with its image, as
    // taking it does (the pick-up itself stays where it is). False when no pick-up has that key or
    // the inventory is full.
    bool GiveItem(std::string_view key);
    // Selects the item `key` by clicking its slot; false when it is not carried or not on the page
    // shown.
    bool Select(std::string_view key);
    // Saves the progress now, as the game's own save points do (DataManager.SaveData(1)).
    void SaveNow();
    // The progress and options files, as a next start would find them. Written into a folder of
    // tests/content/walk/saves/, they are the start of a walk that begins later in the night.
    Files SavedFiles();

private:
    bool ZoomInto(std::string_view position, int depth);
};
