// A scene file as an author might break it, loaded with every game component registered: it loads
// or stops with a SceneLoadError, nothing else. A loaded one runs a few frames.
#include "fuzz_support.h"
#include "game_registry.h"
#include "platform/headless/headless_game.h"
#include "platform/io/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HeadlessGame game({.echoLogs = false});
    RegisterGameComponents(game.registry());
    try {
        game.Load(SceneSource::FromText("fuzz.json", fuzz::Text(data, size)));
    } catch (const SceneLoadError&) {
        return 0;
    }
    game.Step(3);
    return 0;
}
