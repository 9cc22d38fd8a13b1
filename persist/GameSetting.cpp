/*
 * Loads the game's settings from a profile file into a settings object and writes them back,
 * holding many of the values to fixed ranges on the way in. Load and Save each read the profile
 * afresh and wrap it in a small adapter that fixes how integers, booleans and decimals look as
 * text. Both name the sections and keys as literals, so a key renamed in one must be renamed in
 * the other. Setters and resets change memory alone; nothing reaches the disk before Save. The
 * constructor fills just the two binding lists, from the same default tables that Load falls back
 * on.
 */
#include "persist/GameSetting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "platform/ProfileFile.h"
#include "talos/IO/Path.h"

namespace {

// Indexed by button number. An entry serves both when the file has no key for the button and when
// its code is out of range, and it is not checked itself, so each must lie within 0 to
// kMaxKeyCode.
constexpr std::int32_t kDefaultKeys[GameSetting::kButtonCount] = {120, 123, 125, 122, 30, 43, 29,
                                                                  44,  15,  1,   16,  2,  56, 17};
// Same button order as the keyboard table. The first four buttons take the direction codes 128 to
// 131, the others plain pad buttons.
constexpr std::int32_t kDefaultPads[GameSetting::kButtonCount] = {128, 129, 130, 131, 0, 1, 2,
                                                                  3,   6,   4,   7,   5, 9, 8};
// Keyboard codes are the engine's key codes; pad codes are the pad's 128 buttons and the eight
// extra buttons its axes and hat press (128 ... 135: the four directions, the Z axis and two more).
constexpr std::int32_t kMaxKeyCode = 143;
constexpr std::int32_t kMaxPadCode = 135;

// Ranges that keep the window, the frame loop, the fonts and the message log valid.
constexpr std::int32_t kMinScreenWidth = 640, kMaxScreenWidth = 7680;
constexpr std::int32_t kMinScreenHeight = 360, kMaxScreenHeight = 4320;
constexpr std::int32_t kMaxFrameSkip = 9;
constexpr int kMaxLogFontType = 2;
constexpr int kMinLogRowCount = 1, kMaxLogRowCount = 30;
// The lower limit also catches unreadable text: it is parsed as 0 and then raised to 0.25, so the
// speed is never zero or negative after a load.
constexpr float kMinGameSpeed = 0.25f, kMaxGameSpeed = 4.0f;

// The one spelling of booleans for both directions; ReadBool compares with exactly this "True".
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Returns the index of the first non-digit at or after `at`, or the text's size. An unchanged
// index tells the caller that no digit was there.
std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    return at;
}

std::size_t SkipSign(std::string_view text, std::size_t at) {
    return (at < text.size() && (text[at] == '-' || text[at] == '+')) ? at + 1 : at;
}

// The leading decimal number of the text ("2.5s" is 2.5); 0 when there is none or it is not finite.
float LeadingDecimal(std::string_view text) {
    // For blank text the search gives npos, which the minimum turns into the full length, leaving
    // an empty view instead of an out-of-range prefix.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t")));
    const bool plus = text.starts_with('+');  // from_chars takes no plus sign
    text.remove_prefix(plus ? 1 : 0);
    // After a plus sign no second sign is accepted, so "+-5" has no digits at its start and gives
    // 0.
    const std::size_t integerStart = plus ? 0 : SkipSign(text, 0);
    std::size_t end = SkipDigits(text, integerStart);
    bool hasDigits = end > integerStart;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        // Digits on either side of the point are enough: "5." and ".5" both count, a lone "." does
        // not.
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits) {
        return 0.0f;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        const std::size_t exponentStart = SkipSign(text, end + 1);
        const std::size_t exponentEnd = SkipDigits(text, exponentStart);
        // An exponent without digits is left out of the number: "1e+" ends after the 1 and gives
        // 1.
        end = exponentEnd > exponentStart ? exponentEnd : end;
    }
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + end, value);
    return (result.ec == std::errc() && std::isfinite(value)) ? value : 0.0f;
}

// Reads and writes single keys of the loaded profile with the settings file's conventions.
class ConfigFile {
public:
    // Keeps a reference, so the profile must outlive this object.
    explicit ConfigFile(platform::ProfileFile& profile) : profile_(profile) {}

    int ReadInt(const char* section, const char* key, int fallback) const {
        return profile_.GetInt(section, key, fallback);
    }
    // The fallback is clamped as well, so the result is in range whatever the file holds. An
    // excessive value becomes the nearest limit, not the fallback.
    int ReadIntIn(const char* section, const char* key, int fallback, int low, int high) const {
        return std::clamp(ReadInt(section, key, fallback), low, high);
    }
    // Keeps the low eight bits before any limit is applied by the caller: -1 becomes 255 and 257
    // becomes 1.
    std::uint8_t ReadLowByte(const char* section, const char* key, int fallback) const {
        return static_cast<std::uint8_t>(ReadInt(section, key, fallback));
    }
    // The fallback travels as text so that one comparison settles both cases. The match is exact:
    // "true" or "1" reads as false, even where the fallback is true.
    bool ReadBool(const char* section, const char* key, bool fallback) const {
        return profile_.GetString(section, key, BoolText(fallback)) == "True";
    }
    float ReadFloat(const char* section, const char* key, const char* fallbackText) const {
        return LeadingDecimal(profile_.GetString(section, key, fallbackText));
    }

    // The writers take the key before the section, the reverse of the readers. Both are plain
    // strings, so a swapped pair still compiles.
    void WriteInt(std::int32_t value, const char* key, const char* section) {
        profile_.Set(section, key, std::to_string(value));
    }
    void WriteBool(const char* key, const char* section, bool value) {
        profile_.Set(section, key, BoolText(value));
    }
    void WriteFloat(float value, const char* key, const char* section) {
        // The longest finite float takes 48 characters in this format: a sign, 39 digits, the
        // point, six decimals and the terminator. A value of 0.2 is stored as "0.200000".
        char text[64];
        std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
        profile_.Set(section, key, text);
    }

private:
    platform::ProfileFile& profile_;
};

std::string ButtonKey(const char* prefix, std::size_t button) {
    return prefix + std::to_string(button);
}

// Gives exactly one code per button, in button order. `defaults` must hold kButtonCount entries.
// Two buttons may end up with the same code, since duplicates are not looked for.
std::vector<std::int32_t> ReadBindings(const ConfigFile& config, const char* prefix,
                                       const std::int32_t* defaults, std::int32_t maxCode) {
    std::vector<std::int32_t> codes;
    for (std::size_t i = 0; i < GameSetting::kButtonCount; ++i) {
        const int code = config.ReadInt("Key", ButtonKey(prefix, i).c_str(), defaults[i]);
        // A bad code returns to this button's own default instead of being clamped, which would
        // bind it to an unrelated key: pad code 136 for button 4 becomes 0, not 135.
        codes.push_back((code >= 0 && code <= maxCode) ? code : defaults[i]);
    }
    return codes;
}

void WriteBindings(ConfigFile& config, const char* prefix, const std::vector<std::int32_t>& codes) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        config.WriteInt(codes[i], ButtonKey(prefix, i).c_str(), "Key");
    }
}

}  // namespace

// Only stores the path; the file is not touched until Load or Save, and each of them resolves the
// path again.
GameSetting::GameSetting(std::string path) : path_(std::move(path)) {
    ResetKeyBindings();
    ResetPadBindings();
}

void GameSetting::Load() {
    platform::ProfileFile profile = platform::ProfileFile::Read(Talos::IO::GetFullPath(path_));
    const ConfigFile config(profile);

    screenWidth = config.ReadIntIn("Graphics", "ScreenWidth", 1280, kMinScreenWidth, kMaxScreenWidth);
    screenHeight = config.ReadIntIn("Graphics", "ScreenHeight", 720, kMinScreenHeight, kMaxScreenHeight);
    fullscreen = config.ReadBool("Graphics", "Fullscreen", false);
    screenSaverCancel = config.ReadBool("Graphics", "ScreenSaverCancel", true);
    frameSkip = config.ReadIntIn("Graphics", "FrameSkip", 0, 0, kMaxFrameSkip);
    fontTexType = config.ReadIntIn("Graphics", "FontTexType", 1, 0, 1);
    actorTexType = 0;  // whatever the file holds: only the first actor catalogue is used
    movieQuality = config.ReadIntIn("Graphics", "MovieQuality", 1, 0, 1);

    bgmVolume = config.ReadIntIn("Sound", "BGMVolume", 20, 0, 100);
    seVolume = config.ReadIntIn("Sound", "SEVolume", 40, 0, 100);
    voiceVolume = config.ReadIntIn("Sound", "VoiceVolume", 80, 0, 100);

    keyBindings = ReadBindings(config, "Key-", kDefaultKeys, kMaxKeyCode);
    padBindings = ReadBindings(config, "Pad-", kDefaultPads, kMaxPadCode);

    remindSelect = config.ReadBool("GameConfig", "RemindSelect", true);
    showSukimaList = config.ReadBool("GameConfig", "ShowSukimaList", true);
    showOrbDesc = config.ReadBool("GameConfig", "ShowOrbDesc", false);
    facecutFixed = config.ReadBool("GameConfig", "FacecutFixed", true);
    iDashSkewSwap = config.ReadBool("GameConfig", "IDashSkewSwap", false);
    // The type is spelled out because the byte and the int limit would not deduce to one type.
    // With the byte unsigned, an upper limit suffices: -1 arrives as 255 and becomes 2.
    minimapPosition = std::min<std::uint8_t>(config.ReadLowByte("GameConfig", "MinimapPosition", 2), 2);
    // Needs the lower limit too, as a stored 0 would leave the log without rows.
    logRowCount = std::clamp<std::uint8_t>(config.ReadLowByte("GameConfig", "LogRowCount", 13),
                                           kMinLogRowCount, kMaxLogRowCount);
    logPosition = config.ReadLowByte("GameConfig", "LogPosition", 0);
    logSkipWait = config.ReadBool("GameConfig", "LogSkipWait", false);
    logDisplayTime = config.ReadFloat("GameConfig", "LogDisplayTime", "3.0");
    logLineScrollTime = config.ReadFloat("GameConfig", "LogLineScrollTime", "0.2");
    logFontType = std::min<std::uint8_t>(config.ReadLowByte("GameConfig", "LogFontType", 1), kMaxLogFontType);
    logLineHeight = config.ReadLowByte("GameConfig", "LogLineHeight", 29);
    logOriginX = static_cast<std::int16_t>(config.ReadInt("GameConfig", "LogOriginX", 23));
    logOriginY = static_cast<std::int16_t>(config.ReadInt("GameConfig", "LogOriginY", 140));
    gameSpeed = std::clamp(config.ReadFloat("GameConfig", "GameSpeed", "1.5"), kMinGameSpeed, kMaxGameSpeed);

    // Shares its key name with the voice volume under "Sound"; the section alone keeps the two
    // values apart.
    adventureVoiceVolume = std::min<std::uint8_t>(config.ReadLowByte("Adventure", "VoiceVolume", 80), 100);
    voiceWait = config.ReadBool("Adventure", "VoiceWait", true);
    showRuby = config.ReadBool("Adventure", "ShowRuby", true);
    helpShowing = config.ReadBool("Adventure", "HelpShowing", true);
}

// Sets the values on top of the profile just read from the file, not on an empty one. Members are
// written as they stand, with no range check; the limits are applied at the next Load. The result
// is that of the final write.
bool GameSetting::Save() const {
    const std::string path = Talos::IO::GetFullPath(path_);
    platform::ProfileFile profile = platform::ProfileFile::Read(path);
    ConfigFile config(profile);

    config.WriteInt(screenWidth, "ScreenWidth", "Graphics");
    config.WriteInt(screenHeight, "ScreenHeight", "Graphics");
    config.WriteBool("Fullscreen", "Graphics", fullscreen);
    config.WriteBool("ScreenSaverCancel", "Graphics", screenSaverCancel);
    config.WriteInt(frameSkip, "FrameSkip", "Graphics");
    config.WriteInt(fontTexType, "FontTexType", "Graphics");
    // Load always sets this member to 0, so saving after a load replaces whatever number the file
    // had here.
    config.WriteInt(actorTexType, "ActorTexType", "Graphics");
    config.WriteInt(movieQuality, "MovieQuality", "Graphics");

    config.WriteInt(bgmVolume, "BGMVolume", "Sound");
    config.WriteInt(seVolume, "SEVolume", "Sound");
    config.WriteInt(voiceVolume, "VoiceVolume", "Sound");

    WriteBindings(config, "Key-", keyBindings);
    WriteBindings(config, "Pad-", padBindings);

    config.WriteBool("RemindSelect", "GameConfig", remindSelect);
    config.WriteBool("ShowSukimaList", "GameConfig", showSukimaList);
    config.WriteBool("ShowOrbDesc", "GameConfig", showOrbDesc);
    config.WriteBool("FacecutFixed", "GameConfig", facecutFixed);
    config.WriteBool("IDashSkewSwap", "GameConfig", iDashSkewSwap);
    config.WriteInt(minimapPosition, "MinimapPosition", "GameConfig");
    config.WriteInt(logRowCount, "LogRowCount", "GameConfig");
    config.WriteInt(logPosition, "LogPosition", "GameConfig");
    config.WriteBool("LogSkipWait", "GameConfig", logSkipWait);
    config.WriteFloat(logDisplayTime, "LogDisplayTime", "GameConfig");
    config.WriteFloat(logLineScrollTime, "LogLineScrollTime", "GameConfig");
    config.WriteInt(logFontType, "LogFontType", "GameConfig");
    config.WriteInt(logLineHeight, "LogLineHeight", "GameConfig");
    config.WriteInt(logOriginX, "LogOriginX", "GameConfig");
    config.WriteInt(logOriginY, "LogOriginY", "GameConfig");
    config.WriteFloat(gameSpeed, "GameSpeed", "GameConfig");

    config.WriteInt(adventureVoiceVolume, "VoiceVolume", "Adventure");
    config.WriteBool("VoiceWait", "Adventure", voiceWait);
    config.WriteBool("ShowRuby", "Adventure", showRuby);
    config.WriteBool("HelpShowing", "Adventure", helpShowing);

    return profile.Write(path);
}

// Out-of-range requests are held to the nearest end, 120 to 100 and -5 to 0, matching the range
// Load applies.
void GameSetting::SetBgmVolume(int volume) {
    bgmVolume = std::clamp(volume, 0, 100);
}

void GameSetting::SetSeVolume(int volume) {
    seVolume = std::clamp(volume, 0, 100);
}

void GameSetting::SetVoiceVolume(int volume) {
    voiceVolume = std::clamp(volume, 0, 100);
}

// Replaces the whole list, so its length is restored along with the codes.
void GameSetting::ResetKeyBindings() {
    keyBindings.assign(std::begin(kDefaultKeys), std::end(kDefaultKeys));
}

void GameSetting::ResetPadBindings() {
    padBindings.assign(std::begin(kDefaultPads), std::end(kDefaultPads));
}
