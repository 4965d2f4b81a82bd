// An input script as a bug report may carry it: parsed, and when it parses, played for a bounded
// number of frames on a small scene.
#include "fuzz_support.h"
#include "platform/headless/headless_game.h"
#include "platform/io/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script = InputScript::Parse(fuzz::Text(data, size), &error);
    if (!script) return 0;
    double seconds = 0;
    for (const auto& c : script->Commands()) seconds += c.seconds + c.frames / 60.0 + 2 / 60.0;
    if (seconds > 10) return 0;  // long waits are valid and only slow
    HeadlessGame game({.echoLogs = false});
    game.LoadText(R"([{"name": "Main Camera", "position": [0, 0, -1000], "camera": {}},
                     {"name": "Box", "collider": {"box": [100, 100]}}])");
    script->Run(game, nullptr, nullptr);
    return 0;
}
