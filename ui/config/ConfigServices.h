#pragma once
// What the configuration menu and the story scene's settings panel reach of the game: the settings
// and their application, the message log's backlog, the minimap's layout, the voices and the sample
// voice of the voice volume, and the raw keyboard and pad that the key configuration captures
// from. The dungeon's menus implement it.

#include "persist/GameSetting.h"

class RichTextBuffer;

class IConfigServices {
public:
    static constexpr int kApplyVolumes = 1;
    static constexpr int kApplyKeyBindings = 2;

    virtual ~IConfigServices() = default;

    virtual GameSetting& GetSettings() = 0;
    // Puts settings of one kind into effect: kApplyVolumes or kApplyKeyBindings.
    virtual void ApplySettings(int kind) = 0;
    // The message log's backlog ring.
    virtual const RichTextBuffer& GetBacklog() = 0;
    // Lays the floor's minimap out again at the settings' position; nothing without a floor.
    virtual void RelayoutMinimap() = 0;
    // Stops the voice `previousSource` (-1 none) and plays the sample voice of the progress record's
    // route; the new voice's source id, -1 when none plays.
    virtual int PlayRouteSampleVoice(int previousSource) = 0;
    // Sets the voice channel's gain (0 ... 1) at once.
    virtual void SetVoiceChannelVolume(float volume) = 0;
    // Stops every voice that plays.
    virtual void StopVoices() = 0;
    // Plays voice `id` on the voice channel.
    virtual void PlayVoice(int id) = 0;
    // Whether a voice plays.
    virtual bool IsVoicePlaying() = 0;
    // Plays jingle `id`, the music ducked under it.
    virtual void PlayJingle(int id) = 0;

    // The number of game pads found.
    virtual int GetGamePadCount() = 0;
    // The lowest keyboard code pressed this frame, -1 for none.
    virtual int FirstPressedKey() = 0;
    // The first button of pad 0 pressed this frame, else its first extra button (from 128) pressed;
    // -1 for none.
    virtual int FirstPressedPadButton() = 0;
};
