#include "check/content_rules.h"

#include "navigation/screen_arrow_top.h"

namespace content_rules {

std::span<const std::string_view> SequencePositions() {
    static constexpr std::string_view positions[] = {
        "Inside the Snow Globe",  // the snow globe's interior, left only by the snow man's sequence
        ScreenArrow_Top::kAttic,  // the attic, left by the top arrow
        "Cooking",                // the oven's cooking sequence holds the player here
        "Work",                   // as does the workbench's
    };
    return positions;
}

std::span<const std::string_view> OpenProps() {
    // Taken or clicked without zooming in: a dropped axe and a frame piece on the floor, the icicle
    // on the sill, the walnut and the boiled beaker once shown, the scratches by the mouse hole, the
    // red bauble on the rose bush and the rocking chair; the drawing on the door inside the snow
    // globe, whose screen has no overview to answer in; and the ear in the mouse-hole hand, which the
    // hole's mask covers while the hand is inside.
    static constexpr std::string_view names[] = {"AxeOnMantel", "HungryScratches", "Icicle", "Walnut", "GlassBoiled",
                                                 "RedBauble", "FramePieceOnFloor", "RockingChair", "DrawingPaper",
                                                 "HandHeldEar",
                                                 // the spider puzzle plays in wall 1's overview
                                                 "Cocoon", "Spider0", "Spider1", "Spider2", "Spider3"};
    return names;
}

std::span<const std::pair<std::string_view, float>> GlyphMarkers() {
    // The spirit board's red letters and its numbers, 120 units tall.
    static constexpr std::pair<std::string_view, float> markers[] = {{"/Screens/WhizzerBoard/SpiritBoard", 120}};
    return markers;
}

std::span<const std::string_view> KeysOfNoItem() {
    static constexpr std::string_view keys[] = {"Front door key"};
    return keys;
}

}  // namespace content_rules
