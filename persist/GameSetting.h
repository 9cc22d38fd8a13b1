#pragma once
// Every user setting of the game, kept in the settings file "./config.ini" (sections Graphics,
// Sound, Key, GameConfig and Adventure). Loading applies each key's default and range; values
// that index or size something are held inside the range that keeps them valid.

#include <cstdint>
#include <string>
#include <vector>

class GameSetting {
public:
    static constexpr int kButtonCount = 14;

    // Settings at their defaults, kept in the file at `path` (resolved against the base directory).
    explicit GameSetting(std::string path = "./config.ini");
    GameSetting(const GameSetting&) = delete;
    GameSetting& operator=(const GameSetting&) = delete;
    virtual ~GameSetting() = default;

    // Reads every key; a missing file or key gives the default, a value that is not a number 0.
    void Load();
    // Writes every key (other lines of the file stay); false when the file cannot be written.
    bool Save() const;

    // Store the volume clamped to 0 ... 100.
    void SetBgmVolume(int volume);
    void SetSeVolume(int volume);
    void SetVoiceVolume(int volume);
    // Put the fourteen default codes back.
    void ResetKeyBindings();
    void ResetPadBindings();

    // Graphics
    std::int32_t screenWidth = 1280;
    std::int32_t screenHeight = 720;
    bool fullscreen = false;
    bool screenSaverCancel = true;
    std::int32_t frameSkip = 0;
    std::int32_t fontTexType = 1;
    std::int32_t actorTexType = 0;
    std::int32_t movieQuality = 1;
    // Sound
    std::int32_t bgmVolume = 20;
    std::int32_t seVolume = 40;
    std::int32_t voiceVolume = 80;
    // Key: the keyboard and pad code of each virtual button
    std::vector<std::int32_t> keyBindings;
    std::vector<std::int32_t> padBindings;
    // GameConfig
    bool remindSelect = true;
    bool showSukimaList = true;
    bool showOrbDesc = false;
    bool facecutFixed = true;
    bool iDashSkewSwap = false;
    std::uint8_t minimapPosition = 2;
    std::uint8_t logRowCount = 13;
    std::uint8_t logPosition = 0;
    bool logSkipWait = false;
    float logDisplayTime = 3.0f;
    float logLineScrollTime = 0.2f;
    std::uint8_t logFontType = 1;
    std::uint8_t logLineHeight = 29;
    std::int16_t logOriginX = 23;
    std::int16_t logOriginY = 140;
    float gameSpeed = 1.5f;
    // Adventure
    std::uint8_t adventureVoiceVolume = 80;
    bool voiceWait = true;
    bool showRuby = true;
    bool helpShowing = true;
    // Lets guide-bar requests through; no key loads or saves it.
    bool showGuideBar = false;

private:
    std::string path_;
};
