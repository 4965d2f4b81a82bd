/*
 * Drives a headless game by clicks, key presses and advanced game time, then reads the game
 * manager to see whether they worked. Views are reached backwards: the scene is searched for the
 * hotspot that leads to the target, the view it is clicked from is entered first by the same
 * search, and the clicks happen as the recursion unwinds. Each input needs its wait before the
 * state is read or the next input is sent. GiveItem and SaveNow call the game's code directly
 * instead of clicking.
 */
#include "check/shipped_game.h"

#include <map>
#include <optional>

#include "core/game_manager.h"
#include "core/item_components.h"
#include "game_registry.h"
#include "navigation/camera_move.h"
#include "navigation/camera_zoom.h"
#include "platform/io/content_loader.h"
#include "platform/scene.h"
#include "services/data_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr double kZoomTime = 0.6;     // a zoom's fade to black and back, with frames to spare
constexpr double kIntroduction = 15;  // a new game's introduction, from the click on Play to its save
constexpr double kDoubleClickTime = 0.1;
constexpr const char* kEnglish = "/Screens/Language/English";
constexpr const char* kPlay = "/Screens/Title/Play";

// The clips of each content folder, kept from the first game that loaded it.
std::map<fs::path, ClipLibrary>& Libraries() {
    static std::map<fs::path, ClipLibrary> libraries;
    return libraries;
}

// What leads into `position`: the zoom or move whose changePosition it is, and the position it
// is clicked from.
struct Way {
    GameObject* hotspot = nullptr;
    // Null and an empty string are treated alike: the hotspot is clicked from the room overview.
    std::optional<std::string> from;
};

std::optional<Way> WayInto(Scene& scene, std::string_view position) {
    std::optional<Way> way;
    scene.ForEach([&](GameObject& o) {
        // The first match in visiting order wins, and on one object a zoom is tried before a move.
        if (way) return;
        if (auto* zoom = o.FindComponent<CameraZoom>(); zoom && zoom->changePosition == position)
            way = Way{&o, zoom->nowPosition};
        else if (auto* move = o.FindComponent<CameraMove>(); move && move->changePosition == position)
            way = Way{&o, move->nowPosition};
    });
    return way;
}

}  // namespace

fs::path ShippedGame::DefaultContent() { return HM_CONTENT_DIR; }

ShippedGame::ShippedGame(Options options) : game(options.headless) {
    RegisterGameComponents(game.registry());
    for (const auto& [name, text] : options.files) game.storage().Write(name, text);
    // One key per folder however the path is spelled, so "a/../content" and "content" share their
    // clips.
    const fs::path content = fs::weakly_canonical(options.content);
    auto& libraries = Libraries();
    if (auto it = libraries.find(content); it != libraries.end()) {
        LoadContent(game.engine(), content, it->second);
    } else {
        LoadContent(game.engine(), content);
        // Reached only once the load has succeeded; a load that throws leaves no entry, and the
        // next game on that folder loads in full.
        libraries[content].AddAll(game.engine().Clips());
    }
}

std::vector<std::string> ShippedGame::Faults() {
    return game.log().Diagnostics();
}

GameManager& ShippedGame::gm() { return game.scene().Get("/GameManager").GetComponent<GameManager>(); }

void ShippedGame::PlayIntoTheRoom() {
    game.Click(kEnglish);
    game.Advance(kDoubleClickTime);
    game.Click(kEnglish);
    game.Advance(2);  // the title's cover fades away in 1.5 s
    game.Click(kPlay);
    game.Advance(kIntroduction + 0.5);
}

bool ShippedGame::GoTo(std::string_view position) { return ZoomInto(position, 0); }

// For a view B opened from A, itself opened from the overview, depth 0 looks up B, depth 1 enters
// A, then B's hotspot is clicked. Depth 9 is refused, which ends a chain of views that leads back
// to itself.
bool ShippedGame::ZoomInto(std::string_view position, int depth) {
    constexpr int kDeepest = 8;  // views inside views; more means a loop in the content
    auto way = WayInto(game.scene(), position);
    if (!way || depth > kDeepest) return false;
    if (way->from && !way->from->empty()) {
        if (gm().nowPosition != *way->from && !ZoomInto(*way->from, depth + 1)) return false;
    } else {
        // From the overview: back out of any view, then the camera on the hotspot's wall.
        for (int i = 0; i < kDeepest && gm().nowPosition; ++i) {
            game.Key(Key::Escape);
            game.Advance(kZoomTime);
        }
        if (gm().nowPosition) return false;
        for (auto& wall : gm().backGround_Cabin) {
            bool onIt = false;
            // Climbs from the hotspot through its parents until it meets this wall; a hotspot
            // under none of the walls leaves the camera where it is.
            for (const GameObject* p = way->hotspot; p && !onIt; p = p->Parent()) onIt = p == wall.Get();
            if (!onIt) continue;
            GameObject& camera = *game.scene().MainCamera();
            camera.SetLocalPosition({wall->WorldMatrix().TransformPoint({0, 0, 0}).x, 0, camera.LocalPosition().z});
        }
    }
    game.Click(way->hotspot->Path());
    game.Advance(kZoomTime);
    // The click alone proves nothing: a covered hotspot or one that leads elsewhere shows up here
    // as a different position.
    return gm().nowPosition == position;
}

bool ShippedGame::GiveItem(std::string_view key) {
    GetItem* pickup = nullptr;
    game.scene().ForEach([&](GameObject& o) {
        // Only the first name is compared, but the whole itemName list is handed to the game
        // manager below.
        if (auto* g = o.FindComponent<GetItem>(); !pickup && g && g->itemName.size() > 0 && g->itemName[0] == key)
            pickup = g;
    });
    if (!pickup) return false;
    const bool taken = gm().GetItem(pickup->itemName, pickup->itemImage, false, false);
    game.Step();
    return taken;
}

bool ShippedGame::Select(std::string_view key) {
    const auto& inv = gm().inventory;
    for (int slot = 0; slot < Inventory::kSlots; ++slot)
        if (inv.haveItem[slot] == key) {
            GameObject& frame = *gm().inventorys[slot];
            // The lowest slot holding the key decides; when its frame is hidden, later slots are
            // not tried.
            if (!frame.ActiveInHierarchy()) return false;
            game.Click(frame.Path());
            game.Step();
            return gm().inventory.inventorySelectString == key;
        }
    return false;
}

void ShippedGame::SaveNow() {
    DataManager::Instance().SaveData(1);
    game.Step();
}

ShippedGame::Files ShippedGame::SavedFiles() {
    Files files;
    for (const char* name : {"save0", "save1"})
        if (auto text = game.storage().Read(name)) files.emplace_back(name, *text);
    return files;
}
