// The records the game keeps in the per-user data directory, and their file format: one JSON
// object on one line, members named and ordered as the records declare them, floats written so
// they read back to the same float, empty slots as empty strings.
//
// Reading is strict about what is there (a member of the wrong type, or a missing one, makes the
// file unreadable: the caller keeps it aside and goes on without it) and lenient about what is not
// ours (members we do not know are ignored).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/comfort.h"

// The progress ("save1").
struct GameData {
    std::vector<std::string> haveItem;       // 10 slots; "" is an empty slot
    std::vector<std::string> haveItemNames;  // languages × 10, language-major
    std::vector<bool> itemImages;            // one per DataManager.itemImage: shown in the inventory
    std::vector<float> itemImageX, itemImageY;
    std::vector<bool> objectActive0, objectActive1, objectActive2;
    std::vector<bool> objectActive3, objectActive4;  // never filled; kept for the file's shape
    float cameraPositionY = 0;

    template <class F> void Declare(F& f) {
        f("haveItem", haveItem); f("haveItemNames", haveItemNames); f("itemImages", itemImages);
        f("itemImageX", itemImageX); f("itemImageY", itemImageY); f("objectActive0", objectActive0);
        f("objectActive1", objectActive1); f("objectActive2", objectActive2); f("objectActive3", objectActive3);
        f("objectActive4", objectActive4); f("cameraPositionY", cameraPositionY);
    }
};

// The options ("save0").
struct OptionData {
    int languageNumber = 0;
    float resolutionPosX = 0;
    float masterVolume = 0, bgmVolume = 0, effectVolume = 0;

    template <class F> void Declare(F& f) {
        f("languageNumber", languageNumber); f("resolutionPosX", resolutionPosX);
        f("masterVolume", masterVolume); f("bgmVolume", bgmVolume); f("effectVolume", effectVolume);
    }
};

std::string ToJson(const GameData& data);
std::string ToJson(const OptionData& data);

// Nothing when the text is not a well-formed record; `why` then says what was wrong.
std::optional<GameData> ParseGameData(const std::string& text, std::string* why);
std::optional<OptionData> ParseOptionData(const std::string& text, std::string* why);

// The player's later settings ("settings", beside save0 and save1, whose formats stay as they are):
//   {"flashes":"full","shakes":"reduced","captions":true}
// Members may be missing (a file from a version before them): those keep their defaults. A member
// of the wrong type or a level that is none of "full", "reduced", "off" makes the file unreadable.
std::string ToJson(const ComfortSettings& settings);
std::optional<ComfortSettings> ParseSettings(const std::string& text, std::string* why);
