#pragma once
// The item menu played with the keys on the first floor of the sample dungeon: the default bindings
// of the buttons, the presses that open the bag or the underfoot view, and a fixture that boots the
// game through the base into that floor, as a chosen player character, and holds it at chosen frames
// with the inventory at hand. A failing test leaves the last picture as "<test>-failed.png" in its
// pictures folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameManager.h"
#include "platform/RecordedInput.h"
#include "support/FreshThreadManager.h"
#include "support/PlayDriver.h"
#include "support/RestingPlayer.h"
#include "talos/Primitive/Point.h"

class CActor;
class CDungeonMap;
class CInventoryMenu;
class IItemImpl;

namespace bag_keys {

// The engine's key codes of the default bindings: buttons 0 (up) to 13.
inline constexpr int kButtonKeys[14] = {120, 123, 125, 122, 30, 43, 29, 44, 15, 1, 16, 2, 56, 17};
inline constexpr int kDecide = 5;

// A press of the button: down at the frame, up three frames later (one fresh press).
void Tap(std::vector<platform::RecordedKey>& keys, std::uint32_t frame, int button);
// The menu button held and up tapped: the player's controller opens the cross menu, which opens the
// bag (open about 40 frames later).
void OpenBag(std::vector<platform::RecordedKey>& keys, std::uint32_t frame);
// The menu button held and down tapped: the underfoot view.
void OpenUnderfoot(std::vector<platform::RecordedKey>& keys, std::uint32_t frame);

}  // namespace bag_keys

// The first cell of the player's room that begins `length` free floor cells running east (no actor,
// item or terrain feature on them); (-1, -1) when the room has none or the player stands in none.
TaPoint FreeRunEastInPlayersRoom(const CDungeonMap& map, const CActor& player, int length);

class BagPlayTest : public FreshThreadManager {
protected:
    // The frame from which the first floor plays at the latest, where a test's own keys may begin.
    static constexpr std::uint32_t kFloorPlays = 480;

    void SetUp() override;
    void TearDown() override;

    // Boots the game with the options and plays through the base into the first floor of the first
    // dungeon with the player character of the type; the player rests until then. False when the
    // floor did not play by kFloorPlays.
    bool BootIntoFirstDungeon(PlayDriver::Options options, int playerType);
    // Runs to the frame and calls `check` with the inventory on the game thread.
    void At(std::uint32_t frame, const std::function<void(CGameManager&, CInventoryMenu&)>& check);
    // The row of the item in the menu's list (the list's size when it is not listed).
    static int RowOf(const CInventoryMenu& menu, const IItemImpl* item);
    // Saves the last drawn picture under the name in the pictures folder.
    void Shoot(const char* name);

    const std::filesystem::path pictures_ = std::filesystem::absolute("play-pictures");
    // Made before the driver, it outlives the game.
    RestingPlayer resting_;
    std::unique_ptr<PlayDriver> driver_;

private:
    bool PlaysDungeon(int dungeonIndex);
};
