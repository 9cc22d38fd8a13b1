#pragma once
// The landform table: for every terrain-feature kind (eLandformType) its picture in
// "object_landform.cat", its two looping animations, its display name and how it answers the
// occupancy questions while its own behaviour has not changed them. The placeholder image generator
// draws the catalogue from the same rows, so the two always agree.

#include <cstdint>

inline constexpr int kLandformKindCount = 51;  // MaxLandform
// The paper tags stuck on the floor: kinds AccelarateTag … DispelBreakerTag.
inline constexpr int kFirstLandTagKind = 22;
inline constexpr int kLastLandTagKind = 46;

// A looping animation: frames first … last (either order) of the texture cut into cells of the
// frame size, row-major, played at the rate.
struct LandformAnimation {
    std::int16_t x0 = 0;
    std::int16_t y0 = 0;
    std::int16_t frameWidth = 0;
    std::int16_t frameHeight = 0;
    std::int8_t framesPerSecond = 20;
    std::int8_t first = 0;
    std::int8_t last = 0;

    // Seconds of one loop; 0 for a rate of 0.
    float Length() const;
};

// The answers of a kind's behaviour to the occupancy questions, each in its starting state.
struct LandformAnswers {
    bool allowsActor = true;
    bool letsProjectilesPass = true;
    bool acceptsItems = true;
    bool letsItemsPass = true;
    bool catchesItems = false;
    bool isStrikeTarget = false;
    bool isPlayerAttackTarget = false;
    bool letsLinesPass = true;
    bool catchesFloaters = false;
    bool canBeSearched = false;
};

struct LandformRow {
    std::uint16_t textureId = 0;  // entry of object_landform.cat
    std::uint16_t textureWidth = 0;
    std::uint16_t textureHeight = 0;
    const LandformAnimation* standing = nullptr;  // drawn in the depth-sorted pass; may be absent
    const LandformAnimation* ground = nullptr;    // drawn in the ground pass; may be absent
    const char* name = "";                        // display name, Shift-JIS
    LandformAnswers answers;
};

// The row of the kind; null outside 0 … kLandformKindCount − 1.
const LandformRow* FindLandformRow(int kind);
// The number of distinct textures the rows name (ids 0 … count − 1).
inline constexpr int kLandformTextureCount = 53;
