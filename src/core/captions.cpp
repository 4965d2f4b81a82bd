/*
 * Shows the caption of a sound that has just begun, holds it for showTime, then fades and clears
 * it.
 */
#include "core/captions.h"

#include "core/game_manager.h"
#include "platform/engine.h"

Captions::~Captions() {
    // A newer line may already have taken over instance, so it is cleared only if still this one.
    if (instance == this) instance = nullptr;
}

void Captions::OnCreated() { instance = this; }

void Captions::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

const std::string* Captions::Find(int sound, int language) const {
    for (const Caption& c : captions) {
        if (c.sound != sound) continue;
        // The first row for a sound decides: a missing text here ends the search.
        if (language < 0 || language >= c.text.size() || c.text[language].empty()) return nullptr;
        return &c.text[language];
    }
    return nullptr;
}

void Captions::Heard(int sound) {
    const GameManager* gm = GameManager::instance;
    if (!gm || !gm->comfort.captions) return;
    const std::string* text = Find(sound, gm->languageNumber);
    if (!text) return;
    line->SetText(*text);
    // An earlier Show left running would dim and blank the new caption.
    StopRoutines("Show");
    StartRoutine("Show", Show());
}

Routine Captions::Show() {
    Color c = line->color;
    c.a = 1;
    line->SetColor(c);
    co_await Seconds(showTime);
    for (float elapsed = 0; elapsed < fadeTime;) {
        elapsed += Time::Delta();
        c.a = 1 - Clamp01(elapsed / fadeTime);
        line->SetColor(c);
        co_await NextFrame{};
    }
    line->SetText("");
}
