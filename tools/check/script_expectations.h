// What an input script's "expect" lines can check on the running game, so a walkthrough written as
// a script states where the player should be and what should be clickable after each step:
//
//     expect position Tree Frame        the current view ("none" is the room overview)
//     expect camera 3840 0              the main camera's local x and y, to within one unit
//     expect clickable /Cabin/...       shown, collider on, and the object a click at its centre hits
//     expect unclickable /Cabin/...     not so (hidden, collider off, or covered by something nearer)
//     expect hand /Path | no hand /Path the pointer at its collider centre shows the pointing hand or not
//     expect shown /Path | hidden /Path shown in the hierarchy or not
//     expect arrows Left Right          exactly these screen arrows are on (names of their objects)
//     expect item Knife | no item Knife whether the inventory holds the item key
//     expect inventory Knife, Seed      exactly these items, in slot order (nothing after it: none)
//     expect log What time is it now    a debug line reads exactly that | no log ...: none does
//     expect clock 4                    the cabin clock shows state 4, and only that
//     expect music 2 | music none       music 2 of AudioManager.bgmClip is playing, or none is
//     expect message 29                 message 29 (current language) is in the message line or middle text
//     expect text Grandma's Christmas turkey   some label shown reads exactly that ("\n": a line break)
//     expect ending                     the ending screen and the current language's ending text are on
//     expect saved                      the progress file exists
//     expect saved now                  it holds the pockets and the save lists' flags as they are now
#pragma once

#include <string>

class HeadlessGame;

// "" when the expectation holds, else what was found instead (or why it cannot be checked).
std::string CheckExpectation(HeadlessGame& game, const std::string& expectation);
