#pragma once
// What the configuration menu reaches of the game, from the game's services and the floor's
// minimap: settings, their application, the backlog, the sample voice, and the machine's keyboard
// and pads as the input system has them.

#include <functional>

#include "ui/config/ConfigServices.h"

class CMiniMap;
class IGameServices;

class GameConfigServices final : public IConfigServices {
public:
    // The minimap of the floor at each call (null without a floor).
    GameConfigServices(IGameServices& game, std::function<CMiniMap*()> minimap)
        : game_(game), minimap_(std::move(minimap)) {}

    GameSetting& GetSettings() override;
    void ApplySettings(int kind) override;
    const RichTextBuffer& GetBacklog() override;
    void RelayoutMinimap() override;
    int PlayRouteSampleVoice(int previousSource) override;
    void SetVoiceChannelVolume(float volume) override;
    void StopVoices() override;
    void PlayVoice(int id) override;
    bool IsVoicePlaying() override;
    void PlayJingle(int id) override;
    int GetGamePadCount() override;
    int FirstPressedKey() override;
    int FirstPressedPadButton() override;

private:
    IGameServices& game_;
    std::function<CMiniMap*()> minimap_;
};
