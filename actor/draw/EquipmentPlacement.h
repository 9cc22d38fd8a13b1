#pragma once
// Where the worn weapon and shield sit over a figure: per facing an anchor for each piece (its
// centre from the actor's feet, its size, its turn, mirroring, whether it lies in front of the
// figure or behind it, hidden, whether it may glint), laid out for the standing and walking poses
// and for the action poses, in which the weapon turns through its swing frame by frame. The player
// and the partners that show a weapon pick a layout by their type and the clip they play.

#include <array>
#include <cstdint>

enum ePieceFlags : std::uint8_t {
    PieceMirrorX = 0x01,
    PieceMirrorY = 0x02,
    PieceInFront = 0x04,
    PieceHidden = 0x08,
    PieceGlints = 0x10,
};

// One piece in one facing, in screen pixels of a figure at scale 1.
struct PieceAnchor {
    std::int16_t x = 0;  // centre, from the feet
    std::int16_t y = 0;
    std::uint8_t size = 0;   // drawn side, in pixels
    std::int16_t angle = 0;  // degrees, clockwise, at the first frame
    std::int16_t sweep = 0;  // degrees added by the last frame of the clip
    std::uint8_t flags = 0;  // ePieceFlags
};

struct FacingAnchors {
    PieceAnchor weapon;
    PieceAnchor shield;
    bool shieldFirst = false;  // drawing order within one layer
};

struct OverlayPlacement {
    const std::array<FacingAnchors, 8>* facings = nullptr;
    float build = 1;     // the figure's build: the whole layout scaled about the feet
    bool swing = false;  // the pose shows the weapon's swing effect
};

// The layout for the player's clip by its type (types 18 and 30, 40, 60 and the rest have builds
// of their own): the walking and standing poses (0..7, 33..40) and the action poses (8..15,
// 25..32, 51..58, the swing effect shown in 8..15 and 51..58); null for any other clip.
const OverlayPlacement* PlayerOverlayPlacement(int type, int clip);
// The layout for a partner's clip: the action poses 8..15 of the partners that show a weapon, and
// for Odalys also her standing poses 0..7; null otherwise.
const OverlayPlacement* PartnerOverlayPlacement(int type, int clip);

// The weapon stage a partner shows without wearing one.
struct ShownWeapon {
    int kind = -1;  // eWeaponType; -1 none
    int stage = 0;
};
ShownWeapon PartnerWeaponOf(int type);
