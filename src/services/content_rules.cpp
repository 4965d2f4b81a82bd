#include "services/content_rules.h"

#include <algorithm>

namespace content_rules {

namespace {
using B = BackRow::Background;
constexpr const char* kOverview = nullptr;
}  // namespace

// The rows of navigation/screen_arrow_bottom.cpp, in its order, with what the content must provide
// for each: the row's position and where it leads, its background, and the cabinObjects it
// switches. The story effects' own objects are StoryObjects().
const std::vector<BackRow>& BackTable() {
    // clang-format off
    static const std::vector<BackRow> table = {
        {"Tree Frame",                kOverview,               B::Reset, 0,      {0},      {},           {}},
        {"Mouse Trap",                kOverview,               B::Reset, 0,      {1},      {},           {}},
        {"Christmas Wreath",          kOverview,               B::Reset, 0,      {2},      {},           {}},
        {"Pot",                       kOverview,               B::CameraBack, 4, {},       {},           {}},
        {"Snow Globe",                kOverview,               B::Reset, 0,      {3},      {},           {}},
        {"Snow Man",                  "Inside the Snow Globe", B::Place, 4,      {44},     {},           {}},
        {"Fireplace",                 kOverview,               B::Reset, 0,      {4, 37},  {},           {}},
        {"Left Window",               kOverview,               B::Reset, 0,      {5},      {},           {}},
        {"Left Cupboard",             kOverview,               B::Reset, 0,      {6},      {},           {55}},
        {"Socks",                     kOverview,               B::Reset, 0,      {20},     {},           {}},
        {"Santa's gift bag",          "Fireplace",             B::CameraBack, 7, {},       {},           {}},
        {"Pigeon Corpse",             kOverview,               B::Reset, 0,      {46},     {},           {}},
        {"Left Eye",                  kOverview,               B::Reset, 0,      {50},     {},           {}},
        {"Cross",                     kOverview,               B::Reset, 1,      {7},      {},           {}},
        {"Christmas Tree Top",        kOverview,               B::Reset, 1,      {21},     {},           {}},
        {"Christmas Tree",            kOverview,               B::Reset, 1,      {8},      {},           {}},
        {"Ball (1)",                  "Christmas Tree",        B::Place, 1,      {22},     {},           {}},
        {"Ball (2)",                  "Christmas Tree",        B::Place, 1,      {23},     {},           {}},
        {"Ball (3)",                  "Christmas Tree",        B::Place, 1,      {24},     {},           {}},
        {"Ball (4)",                  "Christmas Tree",        B::Place, 1,      {25},     {},           {54}},
        {"Gift Box",                  kOverview,               B::Reset, 1,      {38},     {},           {}},
        {"Sliding Puzzle Box Spider", kOverview,               B::Reset, 1,      {43},     {},           {}},
        {"Sliding Puzzle",            kOverview,               B::CameraBack, 7, {},       {},           {}},
        {"Gift Box Hand",             "Gift Box",              B::Place, 1,      {49},     {},           {}},
        {"Front Eye",                 kOverview,               B::Reset, 1,      {51},     {},           {}},
        {"Clock",                     kOverview,               B::Reset, 2,      {9},      {},           {}},
        {"Goat Statue",               kOverview,               B::Reset, 2,      {10},     {},           {}},
        {"Axe Picture Frame",         kOverview,               B::Reset, 2,      {11},     {},           {}},
        {"Nutcracker",                kOverview,               B::Reset, 2,      {12},     {},           {}},
        {"Christmas Bell",            kOverview,               B::Reset, 2,      {13},     {},           {}},
        {"Arm1",                      kOverview,               B::Reset, 2,      {48},     {},           {}},
        {"Right Eye",                 kOverview,               B::Reset, 2,      {52},     {},           {}},
        {"Back Cupboard",             kOverview,               B::Reset, 3,      {14},     {},           {}},
        {"Oven",                      kOverview,               B::Reset, 3,      {15},     {26, 27, 28}, {}},
        {"Oven Lever",                kOverview,               B::Reset, 3,      {29},     {},           {}},
        {"Dolls",                     kOverview,               B::Reset, 3,      {16},     {},           {}},
        {"Table",                     kOverview,               B::Reset, 3,      {17},     {},           {}},
        {"Whizzer Board",             kOverview,               B::CameraBack, 2, {},       {},           {}},
        {"Save",                      kOverview,               B::Reset, 3,      {18},     {},           {}},
        {"Mouse Hole",                kOverview,               B::Reset, 3,      {19},     {26, 45},     {}},
        {"Arm0",                      kOverview,               B::Reset, 3,      {19, 47}, {26},         {}},
        {"Back Eye",                  kOverview,               B::Reset, 3,      {53},     {},           {}},
    };
    // clang-format on
    return table;
}

const BackRow* FindBackRow(std::string_view position) {
    for (const BackRow& row : BackTable())
        if (row.position == position) return &row;
    return nullptr;
}

std::span<const int> StoryObjects() {
    // The goat's spider; the loose mouse and the trap's two states; the knife mask, the cross on
    // Santa and the stuffed stockings; the pigeon, the spider that catches it, the wrapped pigeon
    // and the cocoon.
    static constexpr int objects[] = {30, 31, 32, 33, 34, 35, 36, 39, 40, 41, 42};
    return objects;
}

int HighestCabinIndex() {
    int highest = 0;
    for (int i : StoryObjects()) highest = std::max(highest, i);
    for (const BackRow& row : BackTable())
        for (const auto* list : {&row.colliders, &row.opaque, &row.opaqueWithCollider})
            for (int i : *list) highest = std::max(highest, i);
    return highest;
}

std::span<const std::string_view> SequencePositions() {
    static constexpr std::string_view positions[] = {
        "Inside the Snow Globe",  // the snow globe's interior, left only by the snow man's sequence
        kAttic,                   // the attic, left by the top arrow
        "Cooking",                // the oven's cooking sequence holds the player here
        "Work",                   // as does the workbench's
    };
    return positions;
}

std::span<const UsedWhen> Conditional() {
    static constexpr UsedWhen rules[] = {
        // The sound's collider switch acts only with colliderOff.
        {"StartSFX", "colliderOffObject", "colliderOff", true},
        {"OnClickSFX", "colliderOffObject", "colliderOff", true},
        // The click ring is copied only with onClickEffect.
        {"MainCamera", "clickEffect", "onClickEffect", true},
        // The music changes only with bgmChange.
        {"CameraMove", "bgmNumber", "bgmChange", true},
        // The pick-up and removal sounds play only under their flags.
        {"GetItem", "sfxNumber", "playSFX", true},
        {"RemoveItem", "sfxNumber", "sfxPlay", true},
        // The player's own bubble shows only under its flag; the wall bubble only without it.
        {"GetItem", "selfBubbleImageNumber", "selfBubble", true},
        {"UseItem", "selfBubbleImageNumber", "selfBubble", true},
        {"ThoughtSpeechBubble", "selfBubbleImageNumber", "self", true},
        {"ThoughtSpeechBubble", "Bubbles", "self", false},
    };
    return rules;
}

std::span<const Exempt> Exempted() {
    static constexpr Exempt rules[] = {
        // Nothing reads the controller's copy; the store build's own components carry theirs.
        {"GameManager", "steamManager"},
        // The inventory and the current position are running state, made afresh before the first
        // frame; an empty slot is an empty reference.
        {"GameManager", "inventory"},
        {"GameManager", "nowPosition"},
        // A slider may have no knob; without a target the first component of the bound type in the
        // scene stands in; a knob without a slider uses the nearest one among its ancestors.
        {"Slider", "handle"},
        {"Slider", "target"},
        {"SliderHandle", "slider"},
        // The top arrow keeps the list for the scene files' sake and acts on none of its entries.
        {"ScreenArrow_Top", "cabinObjects"},
    };
    return rules;
}

std::span<const LengthRule> Lengths() {
    using K = LengthRule::Kind;
    static constexpr LengthRule rules[] = {
        {"GameManager", "screenArrow", K::Exactly, 6,
         "the arrow modes switch top, bottom, the two wall arrows and the two scroll arrows"},
        {"GameManager", "backGround_Cabin", K::Exactly, 5,
         "the four walls and the snow globe's interior, by the back-navigation table's numbers"},
        {"GameManager", "inventorys", K::Exactly, 10, "one plain frame per inventory slot"},
        {"GameManager", "inventorys_choise", K::Exactly, 10, "one highlighted frame per inventory slot"},
        {"GameManager", "inventoryArrows", K::Exactly, 2, "the panel's two paging arrows"},
        {"GameManager", "clockHands", K::AtLeast, 6, "the mouse caught on leaving \"Mouse Trap\" sets clock state 5"},
        {"GameManager", "textArr", K::PerLanguage, 0, "one message table per language"},
        {"GameManager", "clearTexts", K::PerLanguage, 0, "one ending text per language"},
        {"AudioManager", "sfxClip", K::AtLeast, 1, "components play sound effects by number"},
        {"AudioManager", "bgmClip", K::AtLeast, 1, "the title and the room play music by number"},
        {"ScreenArrow_Bottom", "cabinObjects", K::AtLeast, 56, "the back-navigation table uses entries up to 55"},
        {"ScreenArrow_Top", "cabinObjects", K::AtLeast, 56, "it is the bottom arrow's list, which needs entries up to 55"},
        {"InventoryScript", "inventorys", K::Exactly, 10, "one plain frame per inventory slot"},
        {"InventoryScript", "inventorys_choise", K::Exactly, 10, "one highlighted frame per inventory slot"},
        {"InventoryScript", "goatStatueEye", K::Exactly, 4,
         "the eye for any other item, then for \"Pigeon heart\", \"Blood\" and \"Ear\""},
        {"DataManager", "onOffObjects2", K::AtLeast, 1, "loading a save reads entry 0, the music marker"},
        {"DoubleClickToSelectInitialLanguage", "optionLanguages", K::PerLanguage, 0, "one button per language"},
        {"StartLanguageExit", "optionLanguages", K::PerLanguage, 0, "one button per language"},
        {"*", "itemName", K::PerLanguage, 0, "one name per language"},
        {"GetItem", "bubbles", K::NoneOrAtLeast, 2, "a thought bubble and its picture"},
        {"UseItem", "bubbles", K::NoneOrAtLeast, 2, "a thought bubble and its picture"},
        {"ThoughtSpeechBubble", "Bubbles", K::AtLeast, 2, "a thought bubble and its picture"},
    };
    return rules;
}

const std::vector<FixedNumber>& FixedNumbers() {
    using K = FixedNumber::Kind;
    static const std::vector<std::string_view> kButtons = {
        "GamePlay", "ChangeLanguage", "DoubleClickToSelectInitialLanguage", "StartLanguageExit", "OptionIcon",
        "OptionExit", "Option_GameExit_Reset_Button", "Option_GameExit_Reset_No_Button", "ChangeResolution"};
    static const std::vector<FixedNumber> numbers = {
        {K::Sound, 1, {"InventoryScript"}, "an item moved between slots"},
        {K::Sound, 2, {"GetItem"}, "an item refused by a full inventory"},
        {K::Message, 1, {"GetItem"}, "an item refused by a full inventory"},
        {K::Sound, 11, kButtons, "the menu buttons' click"},
        {K::Sound, 29, {"GameManager"}, "the solved puzzle's flash"},
        {K::Sound, 30, {"GameManager"}, "the solved puzzle's dark effect"},
        {K::Sound, 42, {"ScreenArrow_Bottom"}, "the pigeon's flight on leaving \"Gift Box\""},
        {K::Sound, 54, {"ScreenArrow_Bottom"}, "the mouse caught on leaving \"Mouse Trap\""},
        {K::Music, 0, {"DoesSaveExist", "DoubleClickToSelectInitialLanguage", "StartLanguageExit"}, "the title music"},
        {K::Music, 1, {"GamePlay", "DataManager"}, "the room music"},
        {K::Music, 2, {"DataManager"}, "the room music a save restores once the music marker shows"},
    };
    return numbers;
}

std::span<const PartRule> Parts() {
    static constexpr PartRule rules[] = {
        // The arrow modes set each arrow's tint and collider; a fade shows the overlay over the
        // whole screen and takes the clicks.
        {"GameManager", "screenArrow", true, true},
        {"GameManager", "fade", true, true},
        {"GameManager", "gameClearFade", true, false},
        {"GameManager", "gameClearFade_Dark", true, false},
        // Bubbles fade in and out.
        {"GameManager", "selfBubble", true, false},
        {"GameManager", "selfBubbleImages", true, false},
        {"*", "bubbles", true, false},
        {"*", "fadeObject", true, false},
    };
    return rules;
}

std::span<const std::string_view> EyeItemKeys() {
    static constexpr std::string_view keys[] = {"Pigeon heart", "Blood", "Ear"};
    return keys;
}

std::span<const std::string_view> OpenProps() {
    // Taken or clicked without zooming in: a dropped axe and a frame piece on the floor, the icicle
    // on the sill, the walnut and the boiled beaker once shown, the scratches by the mouse hole, the
    // red bauble on the rose bush and the rocking chair.
    static constexpr std::string_view names[] = {"AxeOnMantel", "HungryScratches", "Icicle", "Walnut", "GlassBoiled",
                                                 "RedBauble", "FramePieceOnFloor", "RockingChair"};
    return names;
}

}  // namespace content_rules
