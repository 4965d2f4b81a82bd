// A row of books to put in order, one BookshelfGame on each book, all sharing the same lists and
// marker. A click selects a book (the marker goes under it), a click on the same book drops the
// selection, a click on another book swaps the two; after a swap or a dropped selection the order is
// tested. Slots lie kSlot units apart along x from 0, in the books' (and the marker's) parent's
// units; the playing starts once the thirteenth book is on the shelf.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "puzzles/puzzle_support.h"

class BookshelfGame final : public Component {
public:
    static constexpr float kSlot = 46;            // local x between two slots
    static constexpr float kBookY = 22;           // local y of a book at rest
    static constexpr float kMarkerY = -125;       // local y of the marker under the selected book

    std::optional<std::string> nowPosition;  // always a named position: an empty one is not the overview
    puzzles::Objects books;  // in their solved order: book k belongs at x = kSlot × k
    Ref<GameObject> up;      // the selection marker; shown while a book is selected
    float gap = 0;           // tolerance of the order test, bounds included
    puzzles::Objects clearOnObjects, clearOffObjects;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("books", books).AtLeast(13, "the shelf plays once its thirteenth book is shown");
        f("up", up); f("gap", gap); f("clearOnObjects", clearOnObjects); f("clearOffObjects", clearOffObjects);
    }

    void OnPointerClick() override;

private:
    void UP();
    void Change();
    void Down();
    void Clear();
};
