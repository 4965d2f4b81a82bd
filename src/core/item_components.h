// The components that join the scene to the inventory: an item to take, a thing that wants an item,
// a thing that takes one away, a thing that slides an item into reach, the panel's two paging arrows
// and the slot frames. All of them act on GameManager::instance and keep nothing of their own between
// clicks; the inventory record holds it all.
//
// Sound numbers index the audio manager's sound effect list and message numbers the current
// language's message table; 0 means none unless said otherwise. Times are in seconds. Only UseItem
// and RemoveItem look at the current position; an empty position or key setting is read as null.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

class GameManager;

// An item lying in the scene. A click takes it into the inventory when needItemString is empty or
// is the selected item's key, and otherwise is a failed attempt (message, bubbles, sound, object
// switches). A full inventory refuses the item: it stays, and nothing of this component happens.
class GetItem final : public Component {
public:
    bool useItem = false;                        // taking it consumes the selected item
    bool activeOffGameObject = true;             // this object hides once the item is taken
    bool printItemString = true;                 // the item's name is printed for 3 s
    std::optional<std::string> needItemString;   // the key that must be selected; empty: none
    SceneList<std::string> itemName;             // one name per language, in order; [0] is the key
    bool playSFX = true;
    int sfxNumber = 0;                           // 0 is a sound like any other here
    Ref<GameObject> itemImage;                   // its image in the inventory panel
    SceneList<Ref<GameObject>> onObjects, offObjects;  // shown, then hidden, once taken
    int falseTextNumber = 0;
    float falseStringTime = 0;
    int falseSFXNumber = 0;
    SceneList<Ref<GameObject>> falseOnObjects, falseOffObjects;
    SceneList<Ref<GameObject>> bubbles;  // a thought bubble and its picture; empty: none
    bool selfBubble = false;             // the player's own bubble, with picture selfBubbleImageNumber
    int selfBubbleImageNumber = 0;

    template <class F> void Declare(F& f) {
        f("useItem", useItem); f("activeOffGameObject", activeOffGameObject);
        f("printItemString", printItemString); f("needItemString", needItemString).ItemKey(); f("itemName", itemName).ItemNames();
        f("playSFX", playSFX); f("sfxNumber", sfxNumber).Sound().UsedWhen("playSFX"); f("itemImage", itemImage);
        f("onObjects", onObjects); f("offObjects", offObjects);
        f("falseTextNumber", falseTextNumber).Message(); f("falseStringTime", falseStringTime);
        f("falseSFXNumber", falseSFXNumber).Sound(); f("falseOnObjects", falseOnObjects); f("falseOffObjects", falseOffObjects);
        f("bubbles", bubbles).NeedsSprite().NoneOrAtLeast(2, "a thought bubble and its picture"); f("selfBubble", selfBubble); f("selfBubbleImageNumber", selfBubbleImageNumber).BubbleImage().UsedWhen("selfBubble");
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    void Take(GameManager& gm);
    void Fail(GameManager& gm);
};

// A thing that wants an item. A click at its position with itemString selected succeeds (consuming
// the item if useItem); with any other item, or none, it fails.
class UseItem final : public Component {
public:
    bool useItem = true;
    std::optional<std::string> nowPosition;
    std::string itemString;  // the key of the wanted item
    int trueSoundNumber = 5;
    int trueTextNumber = 0;
    float trueTextTime = 0;
    SceneList<Ref<GameObject>> trueOnObjects, trueOffObjects;
    int falseSoundNumber = 0;
    int falseTextNumber = 0;
    float falseTextTime = 0;
    SceneList<Ref<GameObject>> falseOnObjects, falseOffObjects;
    SceneList<Ref<GameObject>> bubbles;  // a thought bubble and its picture; empty: none
    bool selfBubble = false;
    int selfBubbleImageNumber = 0;

    template <class F> void Declare(F& f) {
        f("useItem", useItem); f("nowPosition", nowPosition).TestsPosition(); f("itemString", itemString).ItemKey();
        f("trueSoundNumber", trueSoundNumber).Sound(); f("trueTextNumber", trueTextNumber).Message(); f("trueTextTime", trueTextTime);
        f("trueOnObjects", trueOnObjects); f("trueOffObjects", trueOffObjects);
        f("falseSoundNumber", falseSoundNumber).Sound(); f("falseTextNumber", falseTextNumber).Message();
        f("falseTextTime", falseTextTime); f("falseOnObjects", falseOnObjects); f("falseOffObjects", falseOffObjects);
        f("bubbles", bubbles).NeedsSprite().NoneOrAtLeast(2, "a thought bubble and its picture"); f("selfBubble", selfBubble); f("selfBubbleImageNumber", selfBubbleImageNumber).BubbleImage().UsedWhen("selfBubble");
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;

private:
    void Succeed(GameManager& gm);
    void Fail(GameManager& gm);
};

// A thing that takes an item away by its key, at its position; the sound plays whether or not the
// player holds the item.
class RemoveItem final : public Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;
    Ref<GameObject> itemImage;  // the item's image in the inventory panel
    bool sfxPlay = false;
    int sfxNumber = 0;          // 0 is a sound like any other here

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition(); f("itemString", itemString).ItemKey(); f("itemImage", itemImage);
        f("sfxPlay", sfxPlay); f("sfxNumber", sfxNumber).Sound().UsedWhen("sfxPlay");
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;
};

// A thing that, clicked, slides `item` into reach (out of a drawer, down from a shelf): to the local
// (itemTargetX, itemTargetY) over moveTime, z unchanged. A hidden item stays. Neither collider takes
// clicks during the slide (the item's only if it moves up or down), nor after it if this object is
// hidden part way.
class ItemMove final : public Component {
public:
    Ref<GameObject> item;
    float itemTargetX = 0, itemTargetY = 0;
    float moveTime = 0;

    template <class F> void Declare(F& f) {
        f("item", item); f("itemTargetX", itemTargetX); f("itemTargetY", itemTargetY); f("moveTime", moveTime);
    }

    void OnPointerClick() override;

private:
    Routine Slide();
};

// A paging arrow of the inventory panel. A click slides the panel by moveX over moveTime, then this
// arrow gives way to the other one. Its collider is off during the slide, and stays off if the arrow
// is hidden part way.
class InventoryMove final : public Component {
public:
    Ref<GameObject> arrow;      // the other paging arrow
    Ref<GameObject> inventory;  // the panel
    float moveX = 0;            // negative on the arrow to the second page, positive on the one back
    float moveTime = 0;

    template <class F> void Declare(F& f) {
        f("arrow", arrow); f("inventory", inventory); f("moveX", moveX); f("moveTime", moveTime);
    }

    void OnPointerClick() override { StartRoutine(Slide()); }

private:
    Routine Slide();
};

// One frame of one slot: the plain frame, or the highlighted one (`choise`) shown instead while the
// slot is selected. A click selects the slot's item, changes or ends the selection, or moves the
// selected item into this slot if it is empty (sound 1, the only sound the slots make). Every click
// then turns the goat statue's eyes to the item now selected, while the statue shows and the ghost
// does not.
class InventoryScript final : public Component {
public:
    static constexpr int kSlotMoveSound = 1;  // an item moved to another slot
    // The items the goat's left eye follows while selected, eyes 1 to 3 of goatStatueEye.
    static constexpr std::array<std::string_view, 3> kEyeItems = {"Pigeon heart", "Blood", "Ear"};

    bool choise = false;
    int number = 0;  // the slot, 0 to 9
    SceneList<Ref<GameObject>> inventorys;         // the plain frames of all ten slots
    SceneList<Ref<GameObject>> inventorys_choise;  // the highlighted frames of all ten slots
    Ref<GameObject> goatStatue;
    SceneList<Ref<GameObject>> goatStatueEye;  // 4: for any other item, "Pigeon heart", "Blood", "Ear"
    Ref<GameObject> ghost;

    template <class F> void Declare(F& f) {
        f("choise", choise); f("number", number); f("inventorys", inventorys).Exactly(10, "one plain frame per inventory slot");
        f("inventorys_choise", inventorys_choise).Exactly(10, "one highlighted frame per inventory slot"); f("goatStatue", goatStatue);
        f("goatStatueEye", goatStatueEye).Exactly(4, "the eye for any other item, then for \"Pigeon heart\", \"Blood\" and \"Ear\""); f("ghost", ghost);
    }

    void OnPointerClick() override;
    // An empty slot with nothing selected, or another slot's highlight, does nothing for a click.
    bool AnswersPointer() const override;

private:
    void Select(GameManager& gm, int n);
    void MoveSelectedHere(GameManager& gm, int s, int n);
    void TurnEyes(const GameManager& gm);
};
