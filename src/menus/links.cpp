/*
 * Opens web pages on a click; MoreGames looks up its address again at each click, but decides on
 * dimming only once, at its first frame.
 */
#include "menus/links.h"

#include "menus/menu_support.h"

namespace {
constexpr float kDimmed = 0.4f;  // opacity of a button that does nothing
}  // namespace

void MoreGames::OnFirstFrame() {
    if (!Address().empty()) return;
    Object().SetTint({1, 1, 1, kDimmed});
    if (TextLabel* label = Object().FindLabel()) label->color.a = kDimmed;
}

void MoreGames::OnPointerClick() {
    if (!Address().empty()) game::EngineOf(*this).GetScreen().OpenURL(Address());
}

void OpenURL::OnPointerClick() { game::EngineOf(*this).GetScreen().OpenURL(url); }
