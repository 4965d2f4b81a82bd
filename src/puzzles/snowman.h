// The snowman inside the snow globe. Four feature areas (nose, left arm, right arm, buttons) each
// cycle their feature through four variants; when the variants shown are the child's drawing, snow
// falls, Santa's sleigh crosses the moon and the player is back at the globe on the mantel, which now
// holds the snowman. Each variant pops in from its predecessor's size (or place) when it is shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "behaviours/actions.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/routine.h"

class SnowMan final : public Component {
public:
    std::optional<std::string> nowPosition;
    bool nose = false, leftArm = false, rightArm = false, button = false;  // what a click here changes
    ObjectList noses, leftArms, rightArms, buttons;  // four variants each, one shown
    ObjectList answers;                              // the variants of the drawing
    float clearDelayTime = 0, snowDelayTime1 = 0;
    Ref<GameObject> snowParent, snowOriginal;
    float snowMoveMinTime = 0, snowMoveMaxTime = 0;
    float snowRepeat = 0;    // how many flakes fall (a fraction counts as one more)
    float snowInterval = 0;  // seconds between two flakes
    float snowDelayTime = 0;
    float backGroundZoomScale = 0, backGroundZoomMoveX = 0, backGroundZoomMoveY = 0, backGroundZoomTime = 0;
    Ref<GameObject> santa;
    float santaMoveX = 0, santaMoveTime = 0;
    float fadeInTime = 0, fadeDelayTime = 0, fadeOutTime = 0;
    ObjectList snowGlobes;  // [0] hidden, [1] shown when solved
    ObjectList windowSnow;  // shown when solved
    Ref<GameObject> rudolf;

    static constexpr int kClickSound = 15, kSleighSound = 53, kRoomMusic = 1;

    template <class F> void Declare(F& f);

    void OnFirstFrame() override;
    void OnPointerClick() override;

    // The snowfall on its own: the flakes are copied once, up front, and moved by one routine, so a
    // frame of falling snow makes nothing new; a flake waiting or landed is fully clear, and the copies
    // go when the last one has landed. Public for the benchmark.
    Routine Snow();
    int FlakesFalling() const;

private:
    struct Flake {
        GameObject* object = nullptr;
        float startY = 0, distance = 0, time = 0, elapsed = 0;
        Color tint{};
        bool falling = false;
    };

    static void ChangeParts(const ObjectList& parts);
    void ClearCheck();
    Routine Clear();
    void MakeFlakes();
    void MakeSnow(Flake& flake);
    static bool Fall(Flake& flake, float dt);
    void DestroyFlakes();

    std::vector<Flake> flakes_;
};

template <class F> void SnowMan::Declare(F& f) {
    f("nowPosition", nowPosition).TestsPosition();
    f("nose", nose); f("leftArm", leftArm); f("rightArm", rightArm); f("button", button);
    f("noses", noses).Exactly(4, "four noses");
    f("leftArms", leftArms).Exactly(4, "four left arms");
    f("rightArms", rightArms).Exactly(4, "four right arms");
    f("buttons", buttons).Exactly(4, "four sets of buttons");
    f("answers", answers);
    f("clearDelayTime", clearDelayTime); f("snowDelayTime1", snowDelayTime1);
    f("snowParent", snowParent);
    f("snowOriginal", snowOriginal).NeedsSprite();
    f("snowMoveMinTime", snowMoveMinTime); f("snowMoveMaxTime", snowMoveMaxTime);
    f("snowRepeat", snowRepeat); f("snowInterval", snowInterval); f("snowDelayTime", snowDelayTime);
    f("backGroundZoomScale", backGroundZoomScale);
    f("backGroundZoomMoveX", backGroundZoomMoveX); f("backGroundZoomMoveY", backGroundZoomMoveY);
    f("backGroundZoomTime", backGroundZoomTime);
    f("santa", santa);
    f("santaMoveX", santaMoveX); f("santaMoveTime", santaMoveTime);
    f("fadeInTime", fadeInTime); f("fadeDelayTime", fadeDelayTime); f("fadeOutTime", fadeOutTime);
    f("snowGlobes", snowGlobes).Exactly(2, "the globe's cabin and its snowman");
    f("windowSnow", windowSnow);
    f("rudolf", rudolf);
}

// A variant of a feature: each time it is shown it starts from its predecessor's place (pos) or size
// (schale) and, a frame later, moves or grows to its own.
class SnowmanParts final : public Component {
public:
    bool pos = false, schale = false;
    Ref<GameObject> beforeObject;
    float targetX = 0, targetY = 0, moveTime = 0;

    template <class F> void Declare(F& f) {
        f("pos", pos); f("schale", schale); f("beforeObject", beforeObject);
        f("targetX", targetX); f("targetY", targetY); f("moveTime", moveTime);
    }

    void OnShown() override;

private:
    Routine MoveTargetPos();
    Routine ChangeTargetShcale();
};
