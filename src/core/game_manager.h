// The game's one controller. It holds what several parts of the game share (the current position,
// the inventory, the labels and language, the six screen arrows, the screen fade and the effect
// overlays, the cabin clock, the thought bubbles) and offers the operations the scene's components
// carry their decisions out with; it keeps no rules of the game itself. Every component reaches it
// through `GameManager::instance`.
//
// Its code is split by concern:
//   game_manager.cpp     fields, instance, lifecycle, object switches, arrow modes, camera, clock
//   motion_routines.cpp  the library of timed moves, turns, scalings and shakes
//   fades.cpp            screen fade, object and text fades, music fades, bubbles, clear effects
//   text_output.cpp      the message line, the item name line, the middle text
//   inventory.cpp        taking, consuming and removing items, the slots' places, the panel's paging
//
// Routines are returned, not started: the caller starts them, as a rule on itself, so that they stop
// when the caller's object is hidden. The library routines are static and use no controller state,
// so one started on another component outlives a controller that a scene reload replaced; the
// player's comfort settings, read as a flash or shake begins, are the one thing they take from it.
// Those that need the controller's objects capture references to them when they are made.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/comfort.h"
#include "core/inventory.h"
#include "platform/component.h"
#include "platform/parts.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

// One language's message table; the index is the message number, and message 0 is never printed.
struct TextClass {
    SceneList<std::string> text;
    template <class F> void Declare(F& f) { f("text", text); }
};

class GameManager final : public Component {
public:
    // The controller in use: the most recently created one.
    static inline GameManager* instance = nullptr;

    // What the controller's own code plays and prints, whatever the scene says.
    static constexpr int kClearFlashSound = 29, kClearDarkSound = 30;  // ClearEffect, ClearEffect_Dark
    static constexpr int kFullSound = 2, kFullMessage = 1;             // an item refused by a full inventory

    bool activateOption = true;  // while set, the options icon opens the options panel
    Ref<GameObject> openedOptions;  // the options panel the icon last opened; no setting, never saved
    Inventory inventory;         // made afresh before the first frame
    SceneList<Ref<GameObject>> inventorys;         // 10: the plain frame of each slot
    SceneList<Ref<GameObject>> inventorys_choise;  // 10: the highlighted frame of each slot
    Ref<GameObject> inventoryMove;  // the inventory panel; rests at local (17, 0, 600) on the first page
    int inventoryMoveInt = 0;       // slot of the latest item taken; above 4 asks for the second-page hint
    SceneList<Ref<GameObject>> inventoryArrows;  // 2: [0] pages to slots 5-9, [1] back to 0-4
    Ref<TextLabel> text;        // the message line
    Ref<TextLabel> itemText;    // the selected item's name
    Ref<TextLabel> middleText;  // large text in the middle of the screen
    Ref<TextLabel> endText;     // the ending text
    SceneList<TextClass> textArr;      // one message table per language
    SceneList<std::string> clearTexts;  // one ending text per language
    int languageNumber = 0;             // index into textArr, clearTexts and every item name list
    std::optional<std::string> nowPosition;  // the current view; empty is the room overview
    // 6: [0] top, [1] bottom, [2] [3] the wall arrows, [4] [5] the scroll arrows.
    SceneList<Ref<GameObject>> screenArrow;
    SceneList<Ref<GameObject>> backGround_Cabin;  // 5: the four walls' backgrounds, then the snow globe's
    Ref<GameObject> fade;                // the screen fade: a full-screen black overlay with a collider
    Ref<GameObject> gameClearFade;       // the clear flash's white overlay
    Ref<GameObject> gameClearFade_Dark;  // the dark clear effect's overlay
    SceneList<Ref<GameObject>> clockHands;  // one object per state of the cabin clock's hands
    Ref<GameObject> selfBubble;             // the player's own thought bubble
    SceneList<Ref<GameObject>> selfBubbleImages;  // the pictures that can appear in it
    Ref<GameObject> steamManager;  // shown only in the desktop store build
    // The player's comfort settings, from the settings file (the data manager keeps them).
    ComfortSettings comfort;

    template <class F> void Declare(F& f);

    // The comfort settings of the controller in use; the defaults without one. The library routines
    // read them once, when they begin.
    static ComfortSettings CurrentComfort() { return instance ? instance->comfort : ComfortSettings{}; }

    ~GameManager() override;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // ---- object switches -----------------------------------------------------------------------
    static void ColliderOn(Ref<GameObject> onObject);
    static void ColliderOff(Ref<GameObject> offObject);
    static void ActiveOn(Ref<GameObject> onObject);
    static void ActiveOff(Ref<GameObject> offObject);
    // White and opaque; with colliderOn the collider is enabled first.
    static void TransparencyOn(Ref<GameObject> onObject, bool colliderOn);
    // White and fully transparent; with colliderOff the collider is disabled first.
    static void TransparencyOff(Ref<GameObject> offObject, bool colliderOff);

    // ---- arrow modes: an arrow is on (opaque, clickable) or off (transparent, not); never hidden --
    void ScreenArrowBottom();
    void ScreenArrowTop();
    void ScreenArrowMiddle();
    void ScreenArrowScroll();
    void ScreenArrowNone();
    // The mode a component setting names: 1 Bottom, 2 Middle, 3 Top, 4 None; any other number
    // leaves the arrows as they are.
    void ScreenArrowByNumber(int arrowNumber);

    // ---- camera, backgrounds, clock --------------------------------------------------------------
    // Snaps the camera to a wall view, then moves it by x screens sideways and y screens up.
    void CameraMove(float x, float y);
    // The same behind a screen fade of `time` seconds each way, on the controller.
    void CameraMove(float x, float y, float time);
    // Cuts short the wall arrows' animations and snaps the camera onto a wall view within 100 units.
    void CameraSort();
    static void ResetBackGround(Ref<GameObject> backGround);
    // Shows exactly entry timeNumber of clockHands.
    void ChangeClock(int timeNumber);

    // ---- timed motion routines (amounts are relative to the value found at the start) ------------
    static Routine Move(Ref<GameObject> gameObject, float x, float y, float lerpTime);
    static Routine Move(Ref<GameObject> gameObject, float x, float y, float lerpTime, bool colliderOff);
    static Routine Move_SmoothStep(Ref<GameObject> gameObject, float x, float y, float lerpTime);
    static Routine Move_SmoothStep(Ref<GameObject> gameObject, float x, float y, float lerpTime, bool colliderOff);
    static Routine Move_SpeedUp(Ref<GameObject> gameObject, float x, float y, float lerpTime);
    static Routine Move_SpeedUp(Ref<GameObject> gameObject, float x, float y, float lerpTime, bool colliderOff);
    // Degrees added to each Euler angle as plain numbers.
    static Routine Rotate(Ref<GameObject> gameObject, float x, float y, float z, float lerpTime);
    static Routine Rotate(Ref<GameObject> gameObject, float x, float y, float z, float lerpTime, bool colliderOff);
    static Routine Rotate_SmoothStep(Ref<GameObject> gameObject, float x, float y, float z, float lerpTime);
    static Routine Rotate_SmoothStep(Ref<GameObject> gameObject, float x, float y, float z, float lerpTime,
                                     bool colliderOff);
    static Routine ScaleChange(Ref<GameObject> gameObject, float x, float y, float lerpTime);
    static Routine ScaleChange(Ref<GameObject> gameObject, float x, float y, float lerpTime, bool colliderOff);
    static Routine ScaleChange_SmoothStep(Ref<GameObject> gameObject, float x, float y, float lerpTime);
    static Routine ScaleChange_SmoothStep(Ref<GameObject> gameObject, float x, float y, float lerpTime,
                                          bool colliderOff);
    // Along the object's own up axis (the plain one) or right axis (the two variants).
    static Routine MoveTowardsDirection(Ref<GameObject> moveObject, float movingDistance, float lerpTime);
    static Routine MoveTowardsDirection_SmoothStep(Ref<GameObject> moveObject, float movingDistance, float lerpTime);
    static Routine MoveTowardsDirection_SpeedUp(Ref<GameObject> moveObject, float movingDistance, float lerpTime);
    // Spins about the own z axis; speeds in turns per second, rotateRight is clockwise on screen.
    static Routine RotateChangeSpeed(Ref<GameObject> rotateObject, float startSpeed, float targetSpeed,
                                     float changeTime, float beforeTime, float afterTime, bool rotateRight);
    // Trembles within ±shakeX, ±shakeY; shakeCycle seconds displaced, then as long back home.
    static Routine StartShake(Ref<GameObject> shakeObject, float shakeX, float shakeY, float shakeCycle);
    // The same for about lerpTime seconds, in whole cycles, ending back home.
    static Routine StartShake(Ref<GameObject> shakeObject, float shakeX, float shakeY, float shakeCycle,
                              float lerpTime);

    // ---- fades and effects -------------------------------------------------------------------
    // Darkens the screen; the overlay stays shown, opaque and clickable until a FadeOut.
    Routine FadeIn(float time);
    // Brings the screen back; the overlay is hidden by a call on the controller `time` seconds later.
    Routine FadeOut(float time);
    // The screen back at once, as at the end of a FadeOut: the overlay transparent and hidden, and a
    // FadeOut's pending hide dropped (it would otherwise cut short the next FadeIn). The fade routines
    // themselves are their hosts' to stop.
    void FadeCut();
    // Linear fades write white; the smooth-step ones keep the object's colour.
    static Routine ObjectFadeIn(Ref<GameObject> gameObject, float lerpTime);
    static Routine ObjectFadeIn(Ref<GameObject> gameObject, float lerpTime, bool colliderOff);
    static Routine ObjectFadeIn_SmoothStep(Ref<GameObject> gameobject, float time, bool colliderOff);
    static Routine ObjectFadeOut(Ref<GameObject> gameObject, float lerpTime);
    static Routine ObjectFadeOut(Ref<GameObject> gameObject, float lerpTime, bool colliderOff);
    static Routine ObjectFadeOut_SmoothStep(Ref<GameObject> gameobject, float time);
    static Routine ObjectFadeOut_SmoothStep(Ref<GameObject> gameobject, float time, bool colliderOff);
    // Rises to opacity `alpa` (or a little above it) instead of 1.
    static Routine ObjectFadeIn_ControlAlpa(Ref<GameObject> gameObject, float alpa, float lerpTime);
    static Routine ObjectFadeIn_ControlAlpa(Ref<GameObject> gameObject, float alpa, float lerpTime, bool colliderOff);
    // Falls from opacity `alpa` to 0 (or a little below it).
    static Routine ObjectFadeOut_FromAlpa(Ref<GameObject> gameObject, float alpa, float lerpTime);
    static Routine TextFadeIn(Ref<TextLabel> text, float lerpTime);
    static Routine TextFadeOut(Ref<TextLabel> text, float lerpTime);
    // Music fades on the volume scale (-20 silence, 0 full), from and back to the level they find.
    static Routine BGMFadeIn(float time);
    static Routine BGMFadeOut(float time, float restorationTime);
    static Routine BGMFadeInOut(float time, float waitTime, float restorationTime);
    // A bubble and its picture float up for two seconds and fade away; started on the controller
    // by the two operations below, which cut short the bubble shown before.
    Routine ThoughtSpeechBubbleC(Ref<GameObject> speechBubble, Ref<GameObject> image);
    void ThoughtSpeechBubble(Ref<GameObject> speechBubble, Ref<GameObject> image);
    void SelfThoughtSpeechBubble(int imageNumber);
    // A white flash over `flash` (its picture drawn white), rising from nothing or falling to
    // nothing over `time` seconds, at the player's flash setting (core/comfort.h); the smooth
    // variant eases. The flash's object is shown and hidden by the caller.
    static Routine FlashIn(Ref<GameObject> flash, float time);
    static Routine FlashOut(Ref<GameObject> flash, float time);
    static Routine FlashOut_SmoothStep(Ref<GameObject> flash, float time);
    // A solved puzzle: a white flash with sound 29, or a brief darkening with sound 30, both at the
    // player's flash setting.
    void ClearEffect();
    void ClearEffectDark();
    Routine ClearEffectC();
    Routine ClearEffectDarkC();

    // ---- text output ---------------------------------------------------------------------------
    // Shows text1 in the message line and clears it `time` seconds later; only the latest clear is kept.
    void TextPrint(const std::string& text1, float time);
    // Shows text1 in the item name line as it stands (no line breaks); nullopt clears the line.
    void ItemTextPrint(std::optional<std::string> text1);
    void TextDel();
    // Fades `text` in in the middle of the screen, holds it and fades it out; it stays, transparent.
    Routine MiddleTextPrint(std::string text, float fadeInTime, float waitTime, float fadeOutTime);
    // Stored texts write a line break as a backslash followed by n.
    static std::string LineBreaks(std::string_view text);

    // ---- inventory -----------------------------------------------------------------------------
    // Takes an item into the lowest free slot: its key itemName[0], its name in every language
    // (itemName holds one per language, in order), its image shown at the slot; with printItemString
    // its name in the current language is printed for 3 s. With useItem the selected item is
    // consumed first, so the item may take the slot just freed. With all ten slots full the item is
    // refused (sound 2, message 1 for 3 s), nothing else changes and the result is false.
    bool GetItem(const SceneList<std::string>& itemName, Ref<GameObject> itemImage, bool useItem,
                 bool printItemString);
    // GetItem in its two halves, for a taker with steps of its own in between. The first refuses a
    // full inventory (and returns nothing) or consumes the selected item if useItem and returns the
    // slot the item goes to; the second stores it there and asks for the second-page hint.
    std::optional<int> SlotForItem(bool useItem);
    void PutItem(int place, const SceneList<std::string>& itemName, Ref<GameObject> itemImage,
                 bool printItemString);
    // Consumes the selected item: its slot is emptied and shows the plain frame, its image is
    // hidden, the selection ends and the panel goes back to the first page. Nothing selected is a
    // content error: the slot selected last is never emptied behind the player's back.
    void useItem();
    // Removes the item held under itemString, the one in the higher slot if it is held twice, and
    // hides itemImage; a selection of that item ends. An item not held changes nothing.
    void RemoveItem(const std::string& itemString, Ref<GameObject> itemImage);
    // The selected item goes back to its slot unused: every frame plain, no name shown.
    void DropSelection();
    // The smallest free slot; Inventory::kSlots when all are full.
    int LowestFreeSlot() const;
    // An item image's local position in the panel at slot 0 to 9, keeping its local z. The saved game
    // finds the slot from it again, so these are exact: x 0 or 964, y 1260 - 730 × (slot mod 5).
    static Vec3 SlotPosition(int slot, float z);
    // Puts an item's image at a slot, beside the slot's frame: it shows and hides with that page.
    void ItemImageMove(Ref<GameObject> itemImage, int place);
    // The second-page hint, on the controller: the panel twitches toward the second page and the
    // arrow to it shows, unless the panel is away from the first page. Ends the request either way.
    Routine InventoryMove();
    // After an item left: the panel returns to the first page, offering the second again if it still
    // holds an item. After an item moved between slots: the same, but only when the second page is empty.
    Routine OffInventoryArrow();
    Routine OffInventoryArrowItemMove();

private:
    enum class Arrow : bool { Off, On };
    void ApplyArrowMode(const Arrow (&mode)[6]);
    GameObject& MainCamera() const;

    void FadeOutActiveOffFade();
    static Routine FadeInSteps(Ref<GameObject> fade, float time);
    static Routine FadeOutSteps(Ref<GameManager> controller, Ref<GameObject> fade, float time);
    Routine CameraMoveFade(float x, float y, float time);
    static Routine BubbleSteps(Ref<GameManager> controller, Ref<GameObject> speechBubble, Ref<GameObject> image);
    void StopBubbles();
    static Routine ClearEffectSteps(Ref<GameObject> overlay);
    static Routine ClearEffectDarkSteps(Ref<GameObject> overlay);
    static Routine MiddleTextSteps(Ref<GameManager> controller, Ref<TextLabel> label, std::string text,
                                   float fadeInTime, float waitTime, float fadeOutTime);

    static Routine InventoryMoveSteps(Ref<GameManager> controller);
    // afterItemMove: an item moved between slots, and only an empty second page sends the panel back.
    static Routine PagingSteps(Ref<GameManager> controller, bool afterItemMove);
};

template <class F> void GameManager::Declare(F& f) {
    f("activateOption", activateOption);
    f("inventory", inventory).State();
    f("inventorys", inventorys).Exactly(10, "one plain frame per inventory slot");
    f("inventorys_choise", inventorys_choise).Exactly(10, "one highlighted frame per inventory slot");
    f("inventoryMove", inventoryMove);
    f("inventoryMoveInt", inventoryMoveInt);
    f("inventoryArrows", inventoryArrows).Exactly(2, "the panel's two paging arrows");
    f("text", text);
    f("itemText", itemText);
    f("middleText", middleText);
    f("endText", endText);
    f("textArr", textArr).PerLanguage("one message table per language");
    f("clearTexts", clearTexts).PerLanguage("one ending text per language");
    f("languageNumber", languageNumber);
    f("nowPosition", nowPosition).State();
    f("screenArrow", screenArrow).NeedsSprite().NeedsCollider().Exactly(6, "the arrow modes switch top, bottom, the two wall arrows and the two scroll arrows");
    f("backGround_Cabin", backGround_Cabin).Exactly(5, "the four walls and the snow globe's interior, by the back-navigation table's numbers");
    f("fade", fade).NeedsSprite().NeedsCollider();
    f("gameClearFade", gameClearFade).NeedsSprite();
    f("gameClearFade_Dark", gameClearFade_Dark).NeedsSprite();
    f("clockHands", clockHands).AtLeast(6, "the mouse caught on leaving \"Mouse Trap\" sets clock state 5");
    f("selfBubble", selfBubble).NeedsSprite();
    f("selfBubbleImages", selfBubbleImages).NeedsSprite();
    f("steamManager", steamManager).MayBeEmpty();
}
