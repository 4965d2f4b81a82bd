/*
 * Polls the controller's language each frame and rewrites the label only on a change; without a
 * controller, Apply uses entry 0.
 */
#include "menus/language_text.h"

#include "core/game_manager.h"
#include "platform/scene_object.h"

void LanguageText::OnFrame() {
    if (GameManager::instance && GameManager::instance->languageNumber != shownLanguage_) Apply();
}

void LanguageText::Apply() {
    const int language = GameManager::instance ? GameManager::instance->languageNumber : 0;
    shownLanguage_ = language;
    Object().Label().SetText(texts[language]);
}
