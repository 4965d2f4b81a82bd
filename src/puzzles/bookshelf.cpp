/*
 * Swaps books along a shelf and keeps the selection in the marker: while shown, its x tells which
 * book is chosen. OnPointerClick reads that to select, swap or drop, and the last two end in
 * Clear, which tests the order.
 */
#include "puzzles/bookshelf.h"

#include "core/support.h"

namespace {
constexpr int kBookSound = 1;
}  // namespace

void BookshelfGame::OnPointerClick() {
    if (game::Controller().nowPosition != nowPosition || !books[12]->ActiveSelf()) return;
    if (!up->ActiveSelf()) {
        UP();
    } else if (up->LocalPosition().x != Object().LocalPosition().x) {
        Change();
        Clear();
    } else {
        Down();
        Clear();
    }
}

void BookshelfGame::UP() {
    game::PlaySound(kBookSound);
    GameManager::ActiveOn(up);
    GameObject& book = Object();
    up->SetLocalPosition({book.LocalPosition().x, kMarkerY, up->LocalPosition().z});
    book.SetLocalPosition({book.LocalPosition().x, kBookY, book.LocalPosition().z});
}

void BookshelfGame::Change() {
    game::PlaySound(kBookSound);
    GameManager::ActiveOff(up);
    const float selectedX = up->LocalPosition().x;
    int k = -1;
    // Finds the selected book by exact x, which works because UP copied that x to the marker
    // unchanged and hiding the marker does not move it.
    for (int i = 0; i < books.size(); ++i)
        if (books[i]->LocalPosition().x == selectedX) k = i;
    GameObject& book = Object();
    const Vec3 b = book.LocalPosition();
    if (k >= 0) books[k]->SetLocalPosition({b.x, kBookY, b.z});
    book.SetLocalPosition({selectedX, kBookY, b.z});
}

void BookshelfGame::Down() {
    game::PlaySound(kBookSound);
    GameManager::ActiveOff(up);
}

void BookshelfGame::Clear() {
    int count = 0;
    for (int k = 0; k < books.size(); ++k) {
        const float x = books[k]->LocalPosition().x;
        // With a gap of 1, book 2 counts from 91 to 93, around its slot at 92.
        if (kSlot * float(k) - gap <= x && x <= kSlot * float(k) + gap) ++count;
    }
    if (count != books.size()) return;
    game::Controller().ClearEffect();
    puzzles::ShowThenHide(clearOnObjects, clearOffObjects);
}
