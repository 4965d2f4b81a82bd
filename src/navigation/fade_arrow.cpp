/*
 * Picks one of two fade lengths from the position held when the arrow is used, and lets that
 * length decide which work method of the derived class runs.
 */
#include "navigation/fade_arrow.h"

#include <algorithm>

#include "navigation/navigation_support.h"

void FadeArrow::OnFrame() {
    const Input& input = game::InputOf(*this);
    if ((input.KeyWentDown(Key::Escape) || input.KeyWentDown(key_)) && navigation::ArrowReady(Object())) Work();
}

void FadeArrow::OnPointerClick() {
    if (navigation::ArrowReady(Object())) Work();
}

void FadeArrow::Work() {
    const std::optional<std::string>& position = game::Controller().nowPosition;
    // A null position equals no string, so the overview takes the short fade.
    const auto longFades = std::count_if(longFadePlace.begin(), longFadePlace.end(),
                                         [&](const std::string& place) { return position == place; });
    StartRoutine(fadeName_, Fade(longFades > 0 ? kLongFade : kShortFade));
}

Routine FadeArrow::Fade(float fadeTime) {
    StartRoutine(game::Controller().FadeIn(fadeTime));
    co_await Seconds(fadeTime);
    // Exact comparison works because fadeTime is a copy of one of the two constants.
    if (fadeTime != kShortFade) Work_1();
    else Work_015();
    StartRoutine(game::Controller().FadeOut(fadeTime));
}
