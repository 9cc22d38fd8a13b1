#pragma once
// The status panel of the dungeon screen: the player's experience, hit points, fullness, power,
// level, attack and defence, the shown condition, the four shot types with their charges, the money
// and floor number, the party's count and tactic, the time left in a timed dungeon, and eight
// arrows around the screen centre that turn red where an enemy stands next to or in line with the
// player.

#include <cstdint>
#include <span>

#include "talos/FontLib/BmpFont.h"
#include "talos/Graphics/SpriteSink.h"
#include "ui/hud/HudView.h"

class CDungeonMap;
class IGameObj;

// What the panel draws with: the window skin (texture A), the status images (B), the arrows, and
// the game's three fonts.
struct HudTextures {
    const Talos::Graphics::IDeviceTexture* skin = nullptr;
    const Talos::Graphics::IDeviceTexture* status = nullptr;
    const Talos::Graphics::IDeviceTexture* arrows = nullptr;
    std::span<const Talos::FontLib::CBmpFont> fonts;
};

class HeadupDisplay {
public:
    // Display flags.
    static constexpr std::uint32_t kShowDanger = 0x01;
    static constexpr std::uint32_t kShowDiagonals = 0x02;
    static constexpr std::uint32_t kShotPanelActive = 0x04;
    static constexpr std::uint32_t kShowLookMarker = 0x10;
    // The danger bit of direction k (0 up, clockwise).
    static constexpr std::uint32_t DangerBit(int k) { return 0x80u << k; }
    // What a scan of the surroundings shows: the arrows, the shot panel and the danger bits.
    static constexpr std::uint32_t kSurroundings = kShowDanger | kShotPanelActive | 0x7F80u;  // the eight danger bits

    // Sets the arrows and the shot panel on and, unless the player is blind, the danger bit of
    // every direction in which a hostile actor stands (in a room along the line, in a corridor on
    // the neighbour); a stealthy one only when the floor reveals stealth.
    void ScanSurroundings(const CDungeonMap& map, const IGameObj& player, bool revealStealth);
    // The frame's time: 60 ticks a second, truncated.
    void Tick(float dt);
    // The panel (nothing while hidden); textures missing this frame leave their parts out.
    void Draw(Talos::Graphics::ISpriteSink& sink, const HudTextures& textures, const HudView& view) const;

    std::uint32_t GetFlags() const { return flags_; }
    void SetFlags(std::uint32_t flags) { flags_ |= flags; }
    void ClearFlags(std::uint32_t flags) { flags_ &= ~flags; }
    bool IsHidden() const { return hidden_ != 0; }
    void SetHidden(bool hidden) { hidden_ = hidden ? 1 : 0; }
    std::uint32_t GetTicks() const { return ticks_; }
    // The blink phase: on for 16 ticks, off for 16.
    bool InBlinkPhase() const { return (ticks_ & 0x10) != 0; }

private:
    void DrawArrows(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& arrows) const;
    void DrawFrames(Talos::Graphics::ISpriteSink& sink, const HudTextures& textures,
                    const HudView& view) const;
    void DrawPlayer(Talos::Graphics::ISpriteSink& sink, const HudTextures& textures,
                    const HudPlayer& player) const;
    void DrawShots(Talos::Graphics::ISpriteSink& sink, const HudTextures& textures,
                   const HudPlayer& player) const;
    void DrawParty(Talos::Graphics::ISpriteSink& sink, const HudTextures& textures,
                   const HudView& view) const;
    void DrawTimeLimit(const HudTextures& textures, const HudView& view) const;

    std::uint32_t flags_ = 0;
    std::uint8_t hidden_ = 0;
    std::uint32_t ticks_ = 0;
};
