/*
 * Hands out the plugged-in player, checking for null on each call.
 */
#include "core/sound.h"

#include "platform/content_error.h"

SoundPlayer& SoundPlayer::Current() {
    if (!current_) throw ContentError("no AudioManager in the scene");
    return *current_;
}
