/*
 * Registers the behaviours into a fresh registry and compares the result with a written-out table
 * of type names and their settings. The size check and the loop complete each other: the loop
 * walks the table and finds what the registry lacks, while the size gives away a type that is
 * registered but has no row here. Adding, renaming or reordering a setting therefore means
 * changing its row as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "behaviours/register.h"
#include "platform/component_type.h"

// The scene files name these types and settings; a misspelt or missing one would stop the game
// loading its scenes, so the names and their order are pinned here.
TEST(RegisterBehaviours, EveryBehaviourIsKnownByItsSceneNameWithItsSettingsInOrder) {
    // Each row is a type name and its setting names, joined by single spaces in the order
    // describe() returns them. Spellings such as schaleChangeObject have to stay exactly as they
    // are, because they are matched letter for letter. Where a list runs over two lines the first
    // literal ends in a space, as the compiler joins the two with nothing between. KeepMove has no
    // settings, hence its empty list.
    const std::pair<const char*, const char*> types[] = {
        {"StartBGM", "bgmNumber delayTime"},
        {"StartColliderOff", "colliderOffObjects delayTime"},
        {"StartColliderOff_On", "colliderObjects delayTime"},
        {"StartColliderOn", "colliderOnObjects delayTime"},
        {"StartColliderOn_Off", "colliderObjects delayTime"},
        {"StartMove", "colliderOff move_SmoothStep move_SpeedUp moveObject moveX moveY moveTime delayTime"},
        {"StartObjectChange", "changeObject sfxNumber delayTime"},
        {"StartObjectFadeInOut", "fadeOut colliderOff smoothStep fadeObject fadeTime sfxNumber delayTime"},
        {"StartObjectOnOff", "onObjects offObjects delayTime"},
        {"StartRotate", "colliderOff rotate_SmoothStep rotateObject rotateX rotateY rotateZ rotateTime delayTime"},
        {"StartScaleChange", "colliderOff schaleChangeObject changeX changeY changeTime delayTime"},
        {"StartSFX", "colliderOff colliderOffObject sfxNumber delayTime colliderOffTimeControl"},
        {"StartShake", "loop shakeObject shakeX shakeY shakeCycle shakeTime"},
        {"PlacementBounce", "colliderOff bounceObject bounceY bounceTime"},
        {"PlacementBounceCustom", "colliderOff bounceY1 bounceY2 bounceTime1 bounceTime2"},
        {"OnClickDownMove", "up down right left moveObject moveX moveY maxX maxY"},
        {"OnClickMove", "colliderOff move_SmoothStep move_SpeedUp moveObject moveX moveY moveTime delayTime"},
        {"OnClickMove_ReturnTrip", "colliderOff move_SmoothStep move_SpeedUp returnMove moveObject moveX moveY "
                                   "moveTime SoundNumber1 SoundNumber2 delayTime"},
        {"OnClickObjectDownOnUpOff", "onObjects"},
        {"OnClickObjectOnOff", "activeOnObjects activeOffObjects colliderOnObjects colliderOffObjects "
                               "transparencyOnObjects transparencyOffObjects sfxNumber delayTime"},
        {"OnClickRotate", "colliderOff rotate_SmoothStep rotateObject rotateX rotateY rotateZ rotateTime delayTime "
                          "sfxNumber"},
        {"OnClickRotate_Key", "rotateObject rotateX rotateY rotateZ rotateTime sfxNumber"},
        {"OnClickSFX", "colliderOff colliderOffObject sfxNumber delayTime colliderOffTimeControl"},
        {"OnClickTextPrint", "textNumber textTime"},
        {"OnDragRotate", "correction"},
        {"OnDragRotateSort", "smoothStep interval sortTime colliderOff"},
        {"OnEnterActiveImage", "image"},
        {"OnEnterObjectOnExitOnOff", "onObjects"},
        {"ThoughtSpeechBubble", "self itemString selfBubbleImageNumber Bubbles"},
        {"OnEnableColliderOff", "colliderObject delayTime"},
        {"OnEnableColliderOff_On", "colliderObject delayTime"},
        {"OnEnableColliderOn", "colliderObject delayTime"},
        {"OnEnableObjectFadeInOut", "fadeIn fadeOut fadeOut_SmoothStep fadeObject fadeTime delayTime"},
        {"OnEnableObjectOnOff", "onObjects offObjects delayTime"},
        {"OnDisableActiveOnOff", "onObjects offObjects"},
        {"OnDisableColliderOn", "colliderObject"},
        {"KeepMove", ""},
        {"KeepRotate", "startRotate smoothStep rotateObject rotateZ rotateCycle"},
        {"KeepShakeRotate", "startShake smoothStep rotateObject time moveZ delayTime"},
    };
    ComponentRegistry registry;
    RegisterBehaviours(registry);
    EXPECT_EQ(registry.All().size(), std::size(types));
    for (const auto& [name, settings] : types) {
        SCOPED_TRACE(name);
        const ComponentType* type = registry.Find(name);
        // ASSERT rather than EXPECT, because the pointer is dereferenced below. A missing type
        // ends the test here, and the rows after it go unchecked.
        ASSERT_NE(type, nullptr);
        std::string declared;
        // The separator goes before every name but the first, so no stray space breaks the
        // comparison: StartBGM gives "bgmNumber", then "bgmNumber delayTime". A type without
        // settings leaves the string empty.
        for (const auto& field : type->describe()) declared += (declared.empty() ? "" : " ") + field.name;
        EXPECT_EQ(declared, settings);
    }
}
