#pragma once
// What the application object asks of the rest of the game: the game manager's start-up and
// clean-up, whether a run is in progress, the suspend save, and the graphics device around a reset.

#include <memory>
#include <string>

class IGameHost;

// The answer of the graphics device's cooperative-level test.
enum class CooperativeLevel {
    Ok,        // the device works
    Lost,      // lost, and cannot be reset yet
    NotReset,  // lost, and can be reset now
    Other,     // any other failure; the test may be repeated
};

class IMainAppServices {
public:
    virtual ~IMainAppServices() = default;

    // Creates the game manager and runs its start-up; false when a step fails.
    virtual bool StartGame() = 0;
    // After StartGame: whether the game's data files were found and opened, even when a later step
    // failed.
    virtual bool FoundGameData() = 0;
    // After a failed StartGame: one line that names the step, and the file and the reason where
    // the step knows them.
    virtual std::string DescribeStartFailure() = 0;
    // Cleans the game manager up (its game thread stopped and joined first) and destroys it;
    // nothing when there is none.
    virtual void EndGame() = 0;

    // Whether a dungeon run is in progress: since the last floor start, unless it was suspended.
    virtual bool IsRunInProgress() = 0;
    // Deletes the suspend save; nothing when there is none.
    virtual void DeleteSuspendSave() = 0;

    // Enumerates the adapters and display modes again and prepares the device settings for the
    // window mode and size; false when the enumeration fails.
    virtual bool PrepareDeviceReset(bool fullscreen, int width, int height) = 0;
    // Releases what lives on the graphics device (the game manager's device resources).
    virtual void ReleaseDeviceResources() = 0;
    virtual CooperativeLevel TestCooperativeLevel() = 0;
    // Resets the device with the prepared settings and sets the 1280x720 viewport; false when
    // either fails.
    virtual bool ResetGraphics() = 0;
    // Re-creates what ReleaseDeviceResources released: fonts, the top scene's resources, and the
    // frame timer's schedule.
    virtual void ReloadDeviceResources() = 0;
};

// The services of the program for the host (which outlives them): the game manager singleton, the
// progress record, the suspend save and the graphics device.
std::unique_ptr<IMainAppServices> CreateGameServices(IGameHost& host);
