// A save killed at any moment of its write: the file is always the old save or the new one, whole,
// a temporary it left is gone at the next start, and the game reads what is there. The writer is a
// child process killed with SIGKILL after a seeded random delay, many times over.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "../../temp_dir.h"
#include "platform/io/file_storage.h"
#include "services/save_records.h"

namespace fs = std::filesystem;

namespace {

std::string Save(const std::string& item) {
    GameData data;
    // Long names, so that a write takes long enough to be caught in the middle.
    data.haveItem.assign(10, item + std::string(20000, 'x'));
    data.objectActive0.assign(2000, item == "old");
    return ToJson(data);
}

TEST(KillDuringSave, TheSaveIsAlwaysTheOldOrTheNewOneWhole) {
    TempDir dir{"hollowmere-kill"};
    const std::string older = Save("old"), newer = Save("new");
    ASSERT_TRUE(FileStorage(dir.path()).Write("save1", older));
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delay(0, 4000);  // microseconds
    constexpr int kKills = 60;
    for (int k = 0; k < kKills; ++k) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileStorage storage(dir.path());
            for (int i = 0;; ++i) storage.Write("save1", i % 2 ? older : newer);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        FileStorage next(dir.path());  // the next start
        const auto text = next.Read("save1");
        ASSERT_TRUE(text) << "kill " << k;
        ASSERT_TRUE(*text == older || *text == newer) << "kill " << k << ": a torn save of " << text->size() << " bytes";
        EXPECT_TRUE(ParseGameData(*text, nullptr)) << "kill " << k;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().filename(), "save1") << "kill " << k << " left " << entry.path().filename();
    }
}

}  // namespace
