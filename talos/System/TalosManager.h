#pragma once
// The engine's process manager. The program entry keeps one on its stack for the whole life of
// the process: while it exists the engine runs (singletons are then created under their locks),
// it remembers the base directory against which relative paths are resolved, and its end waits
// until only the main thread is left. Its construction also makes an engine exception that
// nothing catches print its text on standard error before the process ends.

#include <filesystem>
#include <string>

namespace Talos::System {

class TaTalosManager {
public:
    // Sets the engine-running flag and records the current directory as the base directory, which
    // every relative path of the program resolves against from then on.
    TaTalosManager();
    TaTalosManager(const TaTalosManager&) = delete;
    TaTalosManager& operator=(const TaTalosManager&) = delete;
    // Waits until no engine thread but the main thread is registered (sending no stop request),
    // ends the main thread's record and clears the engine-running flag.
    virtual ~TaTalosManager();

    // The directory that was current at construction, in the game's Shift-JIS text, without a
    // trailing separator (the root keeps its "/").
    std::string GetBaseDirectory() const { return baseDirectory_; }
    // The same directory exactly as the file system names it.
    const std::filesystem::path& GetBaseDirectoryPath() const { return basePath_; }
    // True from construction to the end of destruction.
    bool IsEngineRunning() const;

private:
    std::filesystem::path basePath_;
    std::string baseDirectory_;
};

}  // namespace Talos::System
