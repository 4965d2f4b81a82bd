// The caption line: with captions on (the player's comfort settings), a sound that carries a clue or
// a story beat shows a short line at the top centre of the screen, in the chosen language, apart
// from the player's thoughts at the bottom. Which sounds have one, and their words, are content: the
// scene's caption table, filled from the text tables' "captions" section.
//
// A clue's caption is what makes its puzzle solvable without sound (the dolls' notes, the bells,
// the clapping tune), so the content checker holds it to a text in every language; the other
// captions (a scream, a snap) may leave a language out, which then shows nothing.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/parts.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

struct Caption {
    int sound = 0;     // the sound effect number it captions
    bool clue = false;  // the sound tells the player something a puzzle needs
    SceneList<std::string> text;  // one per language

    template <class F> void Declare(F& f) {
        f("sound", sound).Sound();
        f("clue", clue);
        f("text", text);
    }
};

class Captions final : public Component {
public:
    // The caption line in use: the most recently created one.
    static inline Captions* instance = nullptr;

    Ref<TextLabel> line;     // at the top centre
    float showTime = 2.5f;   // seconds a caption stays before it fades
    float fadeTime = 0.4f;   // seconds it takes to fade
    SceneList<Caption> captions;

    template <class F> void Declare(F& f) {
        f("line", line);
        f("showTime", showTime);
        f("fadeTime", fadeTime);
        f("captions", captions);
    }

    ~Captions() override;
    void OnCreated() override;
    void OnDestroyed() override;

    // Sound effect `sound` began: its caption, if it has one and captions are on, replaces the line.
    void Heard(int sound);
    // The caption of `sound` in `language`, or nullptr when it has none there.
    const std::string* Find(int sound, int language) const;

private:
    Routine Show();
};
