// The content checker: finds, in a loaded scene, the authoring slips that the components would only
// reveal as content errors in play, and reports each as one line naming the object path, the
// component and setting, and what is wrong:
//   /Cabin/Wall2Anchor/Wall2/ClockHotspot: CameraZoom.changePosition: "Clok" has no row in the back-navigation table
//
// It checks references a component dereferences and the lengths of the lists it indexes; message,
// sound and music numbers against the message tables and the audio manager's clip lists; sprite
// images against content/art; the positions the zooms and moves lead to against the bottom arrow's
// back-navigation table; and item keys against the items the scene holds. What each setting means
// it learns from the setting's declaration (platform/fields.h, Hint), what a class's code uses by
// fixed number from its registration, the back-navigation rules from the table itself
// (navigation/back_navigation.h); the few rules left are in check/content_rules.h.
//
// Faults are content a player can run into. Warnings are content that is unused or unfinished (a
// back-navigation row nothing leads to yet, an item nothing asks for); they do not fail a check.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Scene;
struct SceneSource;

struct Finding {
    enum class Level { Fault, Warning };
    Level level = Level::Fault;
    std::string where;    // an object path; "/" for the scene as a whole; the content folder when it did not load
    std::string setting;  // "CameraZoom.changePosition", "sprite.image", or empty
    std::string message;

    // "where: setting: message", with "warning: " in front of a warning.
    std::string Line() const;
};

struct CheckOptions {
    // Sprite images are looked up under here; empty: they are not checked.
    std::filesystem::path artDir;
    // The language codes in order ("en", "ko", ...); empty: as many languages as the controller
    // has message tables, named by number.
    std::vector<std::string> languages;
};

// Checks the scene as loaded, before its first frame. `source` is what it was loaded from, text
// references expanded, or nullptr: with it, singletons that destroyed themselves while loading are
// still counted.
std::vector<Finding> CheckScene(Scene& scene, const SceneSource* source, const CheckOptions& options);

// Loads the content folder the way the game does, on the headless engine with every game
// component, and checks it; then runs two frames and reports the content errors they raised. A scene
// that does not load is one fault carrying the load error.
std::vector<Finding> CheckContent(const std::filesystem::path& contentDir);

bool HasFaults(const std::vector<Finding>& findings);
