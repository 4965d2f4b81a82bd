// Scene files: JSON under content/scenes/, several files merged into the scene "Game".
//
// A file is either a list of root objects, or {"parent": "/Some/Path", "objects": [...]} to add its
// objects under an object another file made. An object:
//   { "name": "Clock", "active": true, "persistent": false,
//     "position": [x, y] or [x, y, z], "rotation": z or [x, y, z] (degrees), "scale": [x, y(, z)],
//     "sprite":   { "image": "cabin/clock.svg", "order": 20, "color": [r, g, b, a], "size": [w, h], "pivot": [x, y] },
//     "text":     { "text": "...", "color": [...], "size": 48, "align": "left|center|right", "box": [w, h], "order": 0, "bold": false,
//                   "font": "Family Name" (drawn from first, the game's families after it),
//                   "minSize": 30 (shrinks to fit the box), "backing": true (outline and shadow) },
//     "collider": { "box": [w, h], "offset": [x, y] } or { "polygon": [[x, y], ...] }, plus "enabled",
//     "canvas":   { "order": 100 },
//     "camera":   { "viewport": [x, y, w, h], "main": true },
//     "components": [ { "type": "CameraZoom", "changePosition": "Clock", ... } ],
//     "children": [ ... ] }
// References in settings are object paths: absolute ("/Cabin/Wall2") or relative to the component's
// object ("Lid", "../Drawer", "."). A file that cannot be loaded stops start-up with one message
// naming the file, the object path, the component and the setting.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/fields.h"

class Scene;
class ComponentRegistry;

struct SceneSource {
    struct File {
        std::string name;  // for messages, e.g. "content/scenes/cabin.json"
        nlohmann::json doc;
    };
    std::vector<File> files;

    // Every *.json under `directory`, in name order. Throws SceneLoadError for unreadable or bad JSON.
    static SceneSource FromDirectory(const std::filesystem::path& directory);
    // One file's text, for tests and tools.
    static SceneSource FromText(std::string name, const std::string& json);
    void AddText(std::string name, const std::string& json);
};

// Builds every object and component of `source` into `scene` (which must be loading). Throws
// SceneLoadError.
void LoadSceneSource(Scene& scene, const SceneSource& source, const ComponentRegistry& registry);
