// Buttons that open a web page in the player's browser. The addresses are release values set in the
// scene; they go through the platform's safe call, which opens only web addresses and never runs a
// shell.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

// The title's more-games button: the store page of the build being played. Without an address for
// this build it does nothing, so it is dimmed and the pointer shows no hand over it.
class MoreGames final : public Component {
public:
    Ref<GameObject> steamManager;  // shown only in the desktop store build
    std::string steamUrl;          // opened in the desktop store build
    std::string appStoreUrl;       // opened in the phone build

    template <class F> void Declare(F& f) {
        f("steamManager", steamManager);
        f("steamUrl", steamUrl);
        f("appStoreUrl", appStoreUrl);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;
    bool AnswersPointer() const override { return !Address().empty(); }

private:
    const std::string& Address() const { return steamManager->ActiveSelf() ? steamUrl : appStoreUrl; }
};

// A link button.
class OpenURL final : public Component {
public:
    std::string url;

    template <class F> void Declare(F& f) { f("url", url); }

    void OnPointerClick() override;
};
