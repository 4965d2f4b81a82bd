/*
 * Fills the registry it is given with three component types, declaring the music and message
 * numbers two of them use, then adds three volume operations.
 */
#include "services/register.h"

#include "platform/component_type.h"
#include "services/audio_manager.h"
#include "services/data_manager.h"

void RegisterServices(ComponentRegistry& r) {
    r.Add<AudioManager>("AudioManager");
    r.Add<DataManager>("DataManager")
        .Music(DataManager::kRoomMusic, "the room music")
        .Music(DataManager::kMarkedRoomMusic, "the room music a save restores once the music marker shows");
    r.Add<SaveData>("SaveData").Message(SaveData::kSavedMessage, "the guest book's save");
    // The options panel's volume sliders are bound to these by name.
    r.AddOperation<AudioManager>("MasterSoundVolume", &AudioManager::MasterSoundVolume);
    // Matched by text: renaming this string still compiles but cuts off any slider bound to it.
    r.AddOperation<AudioManager>("BGMSoundVolume", &AudioManager::BGMSoundVolume);
    r.AddOperation<AudioManager>("SFXSoundVolume", &AudioManager::SFXSoundVolume);
}
