// Arbitrary bytes as the settings file "config.ini": the settings loaded from it keep every value
// inside the range that keeps the game valid, and settings saved and loaded once more come back
// unchanged (a value may be rounded by its first save, never by a later one).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>

#include "persist/GameSetting.h"

namespace {

// The folder of the file the target works on, one for its process, removed when the process ends:
// in memory where the system offers a folder there, since every run writes the file twice, each
// time flushed to its disk.
struct WorkFolder {
    WorkFolder() {
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path parent =
            std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        path = parent / ("fuzz_config-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(path);
    }
    ~WorkFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

const std::string& SettingsPath() {
    static const WorkFolder folder;
    static const std::string path = (folder.path / "config.ini").string();
    return path;
}

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckRanges(const GameSetting& s) {
    Check(s.screenWidth >= 640 && s.screenWidth <= 7680 && s.screenHeight >= 360 && s.screenHeight <= 4320);
    Check(s.frameSkip >= 0 && s.frameSkip <= 9);
    Check(s.fontTexType == 0 || s.fontTexType == 1);
    Check(s.bgmVolume >= 0 && s.bgmVolume <= 100 && s.seVolume >= 0 && s.seVolume <= 100);
    Check(s.voiceVolume >= 0 && s.voiceVolume <= 100 && s.adventureVoiceVolume <= 100);
    Check(s.keyBindings.size() == GameSetting::kButtonCount &&
          s.padBindings.size() == GameSetting::kButtonCount);
    for (const std::int32_t code : s.keyBindings) {
        Check(code >= 0 && code < 144);
    }
    for (const std::int32_t code : s.padBindings) {
        Check(code >= 0 && code < 136);
    }
    Check(s.minimapPosition <= 2 && s.logRowCount >= 1 && s.logRowCount <= 30 && s.logFontType <= 2);
    Check(std::isfinite(s.logDisplayTime) && std::isfinite(s.logLineScrollTime));
    Check(s.gameSpeed >= 0.25f && s.gameSpeed <= 4.0f);
}

auto Fields(const GameSetting& s) {
    return std::tie(s.screenWidth, s.screenHeight, s.fullscreen, s.screenSaverCancel, s.frameSkip,
                    s.fontTexType, s.actorTexType, s.movieQuality, s.bgmVolume, s.seVolume, s.voiceVolume,
                    s.keyBindings, s.padBindings, s.remindSelect, s.showSukimaList, s.showOrbDesc,
                    s.facecutFixed, s.iDashSkewSwap, s.minimapPosition, s.logRowCount, s.logPosition,
                    s.logSkipWait, s.logDisplayTime, s.logLineScrollTime, s.logFontType, s.logLineHeight,
                    s.logOriginX, s.logOriginY, s.gameSpeed, s.adventureVoiceVolume, s.voiceWait, s.showRuby,
                    s.helpShowing);
}

// Saves the settings and loads them into `again`.
void SaveAndLoad(const GameSetting& settings, GameSetting& again) {
    Check(settings.Save());
    again.Load();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = SettingsPath();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    GameSetting loaded(path);
    loaded.Load();
    CheckRanges(loaded);
    GameSetting saved(path);
    SaveAndLoad(loaded, saved);
    CheckRanges(saved);
    GameSetting savedAgain(path);
    SaveAndLoad(saved, savedAgain);
    Check(Fields(savedAgain) == Fields(saved));
    return 0;
}
