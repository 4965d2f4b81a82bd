// The goat statue's altar and the ending, and the small animations that belong to them.
//
// GoatStatueBowl takes the three offerings, the pigeon's heart, the blood (giving the bloodied glass
// back) and the ear, one at a time: each drops into the bowl as a falling picture that the scene
// turns into the offering lying there, and the goat's left eye, turned down to the bowl while the
// offering was selected, comes back up. With all three lying in the bowl, one more click plays the
// ending: the ghost, the shaking eye and the bloody tears, the eye rolling up, the zoom out to the whole
// wall and in again in jerks through darkness onto the ghost's face, then black, and the ending screen
// with the ending text of the current language.
// GoatStatueRuby: the ruby set in the empty socket lets a spider out and drops a mouse to the floor.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

class GoatStatueBowl final : public Component {
public:
    static constexpr int kOfferingSound = 5, kPourSound = 28, kEndingSound = 74, kEndingMusic = 1;
    static constexpr int kEndingScreen = 7;  // screens to the right of the altar's wall
    static constexpr int kEndingBreaks = 7;  // line breaks after the ending text, to lift it on screen

    std::optional<std::string> nowPosition;
    SceneList<std::string> itemString;       // the heart, the blood, the ear
    SceneList<Ref<GameObject>> items;        // their falling pictures
    SceneList<float> itemsStartPosY, itemMoveY, itemMoveTime;
    SceneList<Ref<GameObject>> pupils;       // the moving pupil, then its places before each offering
    SceneList<std::string> itemName;         // the bloodied glass given back for the blood, to keep
    Ref<GameObject> itemImage;
    SceneList<Ref<GameObject>> answers;      // the offerings lying in the bowl
    float clearDelayTime1 = 0;
    float shakeTime1 = 0, shakeTime2 = 0;
    Ref<GameObject> bloodyTears;
    float pupilUpTime = 0;
    float clearDelayTime2 = 0;
    Ref<GameObject> ghost;
    float changeSchaleTime1 = 0, changeSchaleTime2 = 0;
    Ref<GameObject> shadowDark;
    SceneList<Ref<GameObject>> ghostFaces;   // calm, then horror
    SceneList<Ref<GameObject>> clearOffObjects;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("itemString", itemString).ItemKey().Exactly(3, "the heart, the blood and the ear");
        f("items", items).Exactly(3, "one falling picture per offering");
        f("itemsStartPosY", itemsStartPosY).Exactly(3, "one per offering");
        f("itemMoveY", itemMoveY).Exactly(3, "one per offering"); f("itemMoveTime", itemMoveTime).Exactly(3, "one per offering");
        f("pupils", pupils).Exactly(4, "the moving pupil and its place before each offering");
        f("itemName", itemName).ItemNames().Keepsake(); f("itemImage", itemImage);
        f("answers", answers).NeedsCollider().Exactly(3, "one offering lying in the bowl per offering");
        f("clearDelayTime1", clearDelayTime1); f("shakeTime1", shakeTime1); f("shakeTime2", shakeTime2);
        f("bloodyTears", bloodyTears); f("pupilUpTime", pupilUpTime); f("clearDelayTime2", clearDelayTime2);
        f("ghost", ghost); f("changeSchaleTime1", changeSchaleTime1); f("changeSchaleTime2", changeSchaleTime2);
        f("shadowDark", shadowDark); f("ghostFaces", ghostFaces).Exactly(2, "the ghost's face before and after");
        f("clearOffObjects", clearOffObjects);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    void Offer(int k);
    void DropItem(int k);
    void EyeChange(GameObject& place);
    Routine Clear();
    bool ending = false;  // the ending has begun; it plays once
};

class GoatStatueRuby final : public Component {
public:
    static constexpr int kSetSound = 5, kMouseLandsSound = 58;

    std::optional<std::string> nowPosition;
    std::string itemString;
    Ref<GameObject> ruby, spider;
    SceneList<Ref<GameObject>> mouses;  // falling, on the floor
    float moveY = 0, dropTime = 0;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("itemString", itemString).ItemKey();
        f("ruby", ruby); f("spider", spider); f("mouses", mouses).Exactly(2, "the falling mouse and the mouse on the floor");
        f("moveY", moveY); f("dropTime", dropTime);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    Routine DropMouse();
};

// The goat's left pupil, each time it is shown, glides to (targetX, targetY) at a steady speed.
class GoatStatueEye final : public Component {
public:
    float targetX = 0, targetY = 0;
    float standardMoveTime = 0;  // seconds per 2.3 units

    template <class F> void Declare(F& f) {
        f("targetX", targetX); f("targetY", targetY); f("standardMoveTime", standardMoveTime);
    }

    void OnShown() override;

private:
    Routine Glide();
};

// The statue's tears run frame by frame and stay at the last.
class GoatStatueBloodyTears final : public Component {
public:
    SceneList<Ref<GameObject>> tears;
    float delayTime = 0;

    template <class F> void Declare(F& f) {
        f("tears", tears).AtLeast(1, "the tears' frames"); f("delayTime", delayTime);
    }

    void OnFirstFrame() override;

private:
    Routine Run();
};

// The ghost's face shakes, lurches to its place and twitches.
class GhostFace final : public Component {
public:
    float rotateCount = 0, rotateZ1 = 0, rotateTime1 = 0;
    float moveTargetX = 0, moveTargetY = 0, moveTime = 0;
    float delayTime1 = 0;

    template <class F> void Declare(F& f) {
        f("rotateCount", rotateCount); f("rotateZ1", rotateZ1); f("rotateTime1", rotateTime1);
        f("moveTargetX", moveTargetX); f("moveTargetY", moveTargetY); f("moveTime", moveTime);
        f("delayTime1", delayTime1);
    }

    void OnFirstFrame() override;

private:
    Routine Run();
};

// One of the ghost's arms swinging for ever: out and back (oneWay), or either side of its rest
// (twoWay).
class GhostArm final : public Component {
public:
    bool oneWay = false, twoWay = false;
    float rotateZ = 0, rotateTime = 0;

    template <class F> void Declare(F& f) {
        f("oneWay", oneWay); f("twoWay", twoWay); f("rotateZ", rotateZ); f("rotateTime", rotateTime);
    }

    void OnFirstFrame() override;

private:
    Routine Swing();
};

// Turns two snow objects dark red.
class ShadowChangeSnowColor final : public Component {
public:
    static constexpr Color kRed{0.5921569f, 0.047058824f, 0, 1};  // (151, 12, 0)

    SceneList<Ref<GameObject>> snow;

    template <class F> void Declare(F& f) {
        f("snow", snow).NeedsSprite().Exactly(2, "the two snow objects turned red");
    }

    void OnFirstFrame() override;
};
