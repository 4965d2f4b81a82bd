#include "puzzles/papers.h"

#include <cmath>

#include "core/support.h"

void PaperFlip::OnPointerClick() {
    if (flip_) {
        // The scalings it has started run on; the new flip starts from where they leave the sides.
        StopRoutine(flip_);
        flip_ = {};
    }
    if (photos[0]->ActiveSelf()) flip_ = StartRoutine("Flip", Flip(photos[1], photos[0]));
    else flip_ = StartRoutine("Flip", Flip(photos[0], photos[1]));
    game::PlaySound(sfxNumber);
}

Routine PaperFlip::Flip(Ref<GameObject> onPhoto, Ref<GameObject> offPhoto) {
    co_await Seconds(delayTime);
    // A side only partly wide (a flip reversed half-way) narrows in proportionally less time.
    const float s = offPhoto->LocalScale().x;
    const float narrowTime = std::abs(s) * flipTime;
    StartRoutine(GameManager::ScaleChange_SmoothStep(offPhoto, -s, 0, narrowTime));
    co_await Seconds(narrowTime);
    GameManager::ActiveOff(offPhoto);
    GameManager::ActiveOn(onPhoto);
    onPhoto->SetLocalScale({0, 1, 1});
    StartRoutine(GameManager::ScaleChange_SmoothStep(onPhoto, 1, 0, flipTime));
    co_await Seconds(flipTime);
    flip_ = {};
}

void PaperZoomToggle::OnPointerClick() {
    GameManager& gm = game::Controller();
    if (on) {
        GameManager::ActiveOn(zoomPapaer);
        gm.ScreenArrowNone();
    } else {
        GameManager::ActiveOff(zoomPapaer);
        gm.ScreenArrowByNumber(offArrowNumber_1Bottom_2Middle_3Top_4None);
    }
    game::PlaySoundUnlessNone(sfxNumber);
}
