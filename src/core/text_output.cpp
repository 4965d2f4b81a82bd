// Text output: the message line that clears itself, the selected item's name, and the large text in
// the middle of the screen. Texts are picked by number from textArr[languageNumber] by the callers,
// at the moment they are shown, so changing the language leaves texts already on screen alone.
//
// The message line has at most one pending clear, a delayed call named "TextDel" on the controller:
// every TextPrint replaces it, so the line clears `time` seconds after the latest print. Being a call
// and not a routine, it survives the controller's routines being stopped.
#include "core/game_manager.h"
#include "platform/engine.h"

std::string GameManager::LineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void GameManager::TextPrint(const std::string& text1, float time) {
    CancelCalls("TextDel");
    text->SetText(LineBreaks(text1));
    CallLater("TextDel", time, [this] { TextDel(); });
}

void GameManager::ItemTextPrint(std::optional<std::string> text1) { itemText->SetText(text1.value_or("")); }

void GameManager::TextDel() { text->SetText(""); }

Routine GameManager::MiddleTextPrint(std::string text, float fadeInTime, float waitTime, float fadeOutTime) {
    return MiddleTextSteps(Ref<GameManager>(this), middleText, std::move(text), fadeInTime, waitTime, fadeOutTime);
}

// The label keeps its text afterwards, transparent.
Routine GameManager::MiddleTextSteps(Ref<GameManager> controller, Ref<TextLabel> label, std::string text,
                                     float fadeInTime, float waitTime, float fadeOutTime) {
    label->SetText(LineBreaks(text));
    controller->StartRoutine(TextFadeIn(label, fadeInTime));
    co_await Seconds(double(fadeInTime) + waitTime);
    controller->StartRoutine(TextFadeOut(label, fadeOutTime));
}
