// What the game's code expects of the scene content, as tables the content checker works from:
// the rows of the bottom arrow's back-navigation table, the positions the sequences set, the
// settings a component may leave empty or reads only under a flag, the lengths its lists must have,
// the numbers the code plays or prints by itself, and the parts (sprite, collider) a referenced
// object must carry. The code is the authority; these tables follow it, and the tests compare the
// back-navigation rows with the table in navigation/screen_arrow_bottom.cpp.
//
// Type names are the names the scene files use; "*" stands for any component.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace content_rules {

// ---- the back-navigation table ------------------------------------------------------------------

struct BackRow {
    enum class Background { Reset, Place, CameraBack };
    std::string_view position;
    const char* newPosition;  // nullptr: the room overview
    Background background;
    int backgroundArg;  // Reset, Place: the backGround_Cabin entry; CameraBack: screens to the left
    std::vector<int> colliders;           // cabinObjects whose collider is enabled
    std::vector<int> opaque;              // cabinObjects made opaque (they need a sprite)
    std::vector<int> opaqueWithCollider;  // made opaque with their collider enabled
};

const std::vector<BackRow>& BackTable();
const BackRow* FindBackRow(std::string_view position);
// cabinObjects entries that the table's story effects test and switch (they need no parts).
std::span<const int> StoryObjects();
// The highest cabinObjects index the bottom arrow uses: the list needs one more entry than this.
int HighestCabinIndex();

// Positions a sequence sets or a long fade leads to, which have no row of their own.
std::span<const std::string_view> SequencePositions();
// The position the top arrow takes the player back down from.
inline constexpr std::string_view kAttic = "엘렐ㄹ렐레레레";

// ---- settings ---------------------------------------------------------------------------------

// A setting that is read only while the flag `flag` of the same component is `value`.
struct UsedWhen {
    std::string_view type, setting, flag;
    bool value;
};
std::span<const UsedWhen> Conditional();

// A reference, list entry or clip that may be left empty, or a setting that holds running state
// rather than content. Only the length rules below still apply to it.
struct Exempt {
    std::string_view type, setting;
};
std::span<const Exempt> Exempted();

struct LengthRule {
    enum class Kind { Exactly, AtLeast, PerLanguage, NoneOrAtLeast };
    std::string_view type, setting;
    Kind kind;
    int count;             // unused for PerLanguage
    std::string_view why;  // ends the fault's message
};
std::span<const LengthRule> Lengths();

// A sound, piece of music or message the code plays or prints by its number.
struct FixedNumber {
    enum class Kind { Sound, Music, Message };
    Kind kind;
    int number;
    std::vector<std::string_view> usedBy;  // component types whose presence makes the code use it
    std::string_view why;
};
const std::vector<FixedNumber>& FixedNumbers();

// The parts a referenced object must have because the component sets its tint or its collider.
struct PartRule {
    std::string_view type, setting;  // setting compared without regard to case
    bool sprite, collider;
};
std::span<const PartRule> Parts();

// The goat statue's eyes follow these item keys (InventoryScript).
std::span<const std::string_view> EyeItemKeys();

// Objects whose click components test no position and that lie outside every overview hotspot on
// purpose, so that they answer in the room overview as well as in their view.
std::span<const std::string_view> OpenProps();

}  // namespace content_rules
