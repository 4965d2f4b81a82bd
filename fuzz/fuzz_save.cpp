// A save file as the player's disk may hold it: parsed as all three records, then loaded into the
// shipped game and saved again, which must never crash and never write over what it could not read.
#include "check/shipped_game.h"
#include "fuzz_support.h"
#include "services/data_manager.h"
#include "services/save_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ShippedGame* shipped = [] {
        auto* g = new ShippedGame({.headless = {.echoLogs = false}});
        g->game.Step(2);
        return g;
    }();
    const std::string text = fuzz::Text(data, size);
    std::string why;
    if (auto game = ParseGameData(text, &why)) (void)ToJson(*game);
    if (auto options = ParseOptionData(text, &why)) (void)ToJson(*options);
    if (auto settings = ParseSettings(text, &why)) (void)ToJson(*settings);

    Storage& storage = shipped->game.storage();
    for (const char* name : {"save0", "save1", DataManager::kSettingsFile}) storage.Write(name, text);
    DataManager& dm = DataManager::Instance();
    dm.LoadOptionData();
    dm.LoadSettings();
    if (dm.LoadData(1)) dm.SaveData(1);
    shipped->game.Step();
    shipped->game.log().Clear();
    return 0;
}
