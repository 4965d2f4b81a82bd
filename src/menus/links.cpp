#include "menus/links.h"

#include "menus/menu_support.h"

void MoreGames::OnPointerClick() {
    game::EngineOf(*this).GetScreen().OpenURL(steamManager->ActiveSelf() ? steamUrl : appStoreUrl);
}

void OpenURL::OnPointerClick() { game::EngineOf(*this).GetScreen().OpenURL(url); }
