// The hint ladder on the shipped night: the whole-night walk, one line at a time, with the ladder
// asked after every line; and the goals read from nothing but what a save restores.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "check/script_expectations.h"
#include "check/shipped_game.h"
#include "core/game_manager.h"
#include "menus/hints.h"
#include "platform/io/input_script.h"
#include "services/data_manager.h"

namespace {

std::vector<std::string> WalkLines() {
    std::ifstream in(std::string(HM_TESTS_DIR) + "/content/walk/whole_night.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<const HintGoal*> Goals(ShippedGame& shipped) {
    std::vector<const HintGoal*> goals;
    GameObject& root = shipped.game.Object("/Hints");
    for (int i = 0; i < root.ChildCount(); ++i) goals.push_back(root.Child(i).FindComponent<HintGoal>());
    return goals;
}

// The goal named from the room overview: what a continued game, which starts there, would be told.
std::string FromTheRoom(ShippedGame& shipped) {
    const HintGoal* goal = hints::NextGoal(shipped.game.engine().GetScene(), shipped.gm().inventory, std::nullopt);
    return goal ? goal->Object().Name() : "none";
}

// Every line of the walk, then the ladder: a goal is named until the end, it is open (not done, its
// needs met), and the night later gets it done, so no hint points at a dead end. At each of the
// walk's saves, a second game continued from the save files is told the same as the first.
TEST(HintWalk, EveryStepOfTheNightNamesAnOpenGoalThatTheNightLaterReaches) {
    ShippedGame shipped;
    const std::vector<std::string> lines = WalkLines();
    ASSERT_GT(lines.size(), 100u);
    const std::vector<const HintGoal*> goals = Goals(shipped);
    ASSERT_GT(goals.size(), 30u);

    std::map<std::string, size_t> namedFirst;  // goal -> the first line it was named at
    std::map<std::string, size_t> doneAt;      // goal -> the first line after which it was done
    struct Save {
        size_t line;
        std::string goal;
        ShippedGame::Files files;
    };
    std::vector<Save> saves;
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string error;
        auto command = InputScript::Parse(lines[n], &error);
        ASSERT_TRUE(command) << "line " << n + 1 << ": " << error;
        EXPECT_EQ(command->Run(shipped.game, nullptr, CheckExpectation), 0) << "line " << n + 1;
        GameManager& gm = shipped.gm();
        const HintGoal* goal = hints::NextGoal(shipped.game.engine().GetScene(), gm.inventory, gm.nowPosition);
        const bool started = shipped.game.Object("/Main Camera/OptionIcon").ActiveSelf();  // the HUD is up
        if (started) {
            ASSERT_NE(goal, nullptr) << "nothing to hint at after line " << n + 1 << ": " << lines[n];
            EXPECT_TRUE(goal->Open(gm.inventory)) << goal->Object().Name();
            namedFirst.try_emplace(goal->Object().Name(), n);
        }
        for (const HintGoal* g : goals)
            if (g->Done(gm.inventory)) doneAt.try_emplace(g->Object().Name(), n);

        if (lines[n].rfind("expect saved", 0) == 0) saves.push_back({n, FromTheRoom(shipped), shipped.SavedFiles()});
    }
    EXPECT_EQ(shipped.Faults(), std::vector<std::string>{});
    // one game at a time: the controller and the data manager are the newest game's
    EXPECT_GE(saves.size(), 5u);
    for (const Save& save : saves) {
        ShippedGame next({.files = save.files});
        next.game.Step(3);
        next.game.Advance(2);
        next.game.Click("/Screens/Title/Play");
        next.game.Advance(6);
        EXPECT_EQ(FromTheRoom(next), save.goal) << "continued from the save at line " << save.line + 1;
    }
    for (const auto& [name, line] : namedFirst) {
        if (name == "Ending") continue;  // the last click: nothing saved marks it
        ASSERT_TRUE(doneAt.count(name)) << name << " was hinted at (line " << line + 1 << ") but never done";
        EXPECT_GE(doneAt[name], line) << name;
    }
    for (const HintGoal* g : goals) {
        if (g->Object().Name() == "Ending") continue;
        EXPECT_TRUE(doneAt.count(g->Object().Name())) << g->Object().Name() << " is never done in the night";
    }
    EXPECT_TRUE(namedFirst.count("Ending")) << "the last goal is never reached";
}

// What the goals read is what a save restores: the saved objects' shown flags and the items.
TEST(HintWalk, TheGoalsReadOnlyObjectsTheSavesKeep) {
    ShippedGame shipped;
    DataManager& dm = DataManager::Instance();
    std::set<const GameObject*> saved;
    for (auto* list : {&dm.onOffObjects0, &dm.onOffObjects1, &dm.onOffObjects2})
        for (int i = 0; i < list->size(); ++i) saved.insert((*list)[i].Get());
    for (const HintGoal* goal : Goals(shipped))
        for (auto* list : {&goal->doneShown, &goal->doneHidden, &goal->needShown, &goal->needHidden})
            for (int i = 0; i < list->size(); ++i)
                EXPECT_TRUE(saved.count((*list)[i].Get())) << goal->Object().Name() << ": " << (*list)[i]->Path();
}

}  // namespace
