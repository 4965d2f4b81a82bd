// A menu label in the player's language: shows texts[languageNumber] on its object's label when
// shown, and again whenever the language changes (the options panel's language buttons).
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

class LanguageText final : public Component {
public:
    SceneList<std::string> texts;  // one per language, in language order

    template <class F> void Declare(F& f) { f("texts", texts).PerLanguage("one text per language"); }

    void OnShown() override { Apply(); }
    void OnFrame() override;

private:
    void Apply();
    int shownLanguage_ = -1;
};
