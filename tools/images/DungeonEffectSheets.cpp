/*
 * Paints looping weather and light sheets cell by cell and packs them into one catalogue per
 * effect, with one group per variant. Sheet hands a painter one Cell at a time, which carries the
 * origin and the phase, and the painter draws in cell coordinates through Dot and Blob. The
 * painters keep no state between cells: Scatter gives a particle the same starting place each
 * time, and only the phase moves it.
 */
#include "tools/images/DungeonEffectSheets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "dungeon/DungeonEffect.h"

namespace images {
namespace {

constexpr int kWidth = kEffectCellWidth;
constexpr int kHeight = kEffectCellHeight;

// A cell of a sheet: its origin in the sheet and its place in the loop (0 to 1).
struct Cell {
    // A reference, so every cell paints straight into the one sheet, which must outlive the Cell.
    datagen::RgbaImage& sheet;
    int left;
    int top;
    float phase;

    // Blends a pixel given in the cell's coordinates, wrapped around its edges.
    void Dot(int x, int y, datagen::Rgba colour) const {
        // The remainder of a negative number is negative in C++, hence the added width and second
        // remainder: with a width of 256, x = -3 gives -3, then 253. Without it a particle leaving
        // on the left would be drawn in the neighbouring cell.
        sheet.Blend(left + (x % kWidth + kWidth) % kWidth, top + (y % kHeight + kHeight) % kHeight, colour);
    }
    void Blob(float cx, float cy, float radius, datagen::Rgba colour) const {
        // The radius is truncated for the loop but compared in full: 1.5 fills a block of 3 x 3,
        // while 2.5 fills 5 x 5 without its corners, as 4 + 4 exceeds 6.25.
        for (int dy = -static_cast<int>(radius); dy <= static_cast<int>(radius); ++dy) {
            for (int dx = -static_cast<int>(radius); dx <= static_cast<int>(radius); ++dx) {
                if (static_cast<float>(dx * dx + dy * dy) <= radius * radius) {
                    Dot(static_cast<int>(cx) + dx, static_cast<int>(cy) + dy, colour);
                }
            }
        }
    }
};

// A scattered place in 0 .. range - 1 for particle p, the same in every cell.
float Scatter(int p, int salt, int range) {
    // Unsigned arithmetic wraps by definition, so the hash is the same on each platform. Salts
    // below 97 keep every pair of particle and salt apart, and each painter takes two salts of its
    // own for x and y. The range must not be zero.
    std::uint32_t hash = static_cast<std::uint32_t>(p * 97 + salt) * 2654435761u;
    hash ^= hash >> 15;
    hash *= 2246822519u;
    hash ^= hash >> 13;
    return static_cast<float>(hash % static_cast<std::uint32_t>(range));
}

// Streaks falling steeply to the left, a whole cell height each loop.
void Rain(const Cell& cell, int heavy) {
    const int drops = heavy != 0 ? 90 : 40;
    for (int p = 0; p < drops; ++p) {
        const float x = Scatter(p, 1, kWidth) - cell.phase * 24;
        const float y = Scatter(p, 2, kHeight) + cell.phase * kHeight;
        for (int step = 0; step < 8; ++step) {
            // The upper four pixels stand at x and the lower four one pixel further left, so the
            // streak leans the way it falls.
            cell.Dot(static_cast<int>(x) - step / 4, static_cast<int>(y) + step, {170, 200, 255, 200});
        }
    }
}

// Flakes drifting down and swaying.
void Snow(const Cell& cell, int heavy) {
    const int flakes = heavy != 0 ? 70 : 30;
    for (int p = 0; p < flakes; ++p) {
        // The sine runs through one full period per loop, so the sway ends where it began; adding
        // p, in radians, keeps the flakes from swinging together.
        const float sway = 4 * std::sin(cell.phase * 6.2831853f + static_cast<float>(p));
        const float x = Scatter(p, 3, kWidth) + sway;
        const float y = Scatter(p, 4, kHeight) + cell.phase * kHeight;
        cell.Blob(x, y, 1.5f + static_cast<float>(p % 2), {255, 255, 255, 230});
    }
}

// Soft grey banks drifting right.
void Fog(const Cell& cell, int heavy) {
    const std::uint8_t alpha = heavy != 0 ? 26 : 14;
    for (int p = 0; p < 12; ++p) {
        // The bank crosses exactly one cell width per loop, and the wrapping in Dot brings it back
        // to its starting place.
        const float x = Scatter(p, 5, kWidth) + cell.phase * kWidth;
        const float y = Scatter(p, 6, kHeight);
        // Three blobs of radius 30, 20 and 10 lie on top of each other, so the centre is blended
        // three times and the rim once, which softens the edge despite a low alpha.
        for (int ring = 3; ring >= 1; --ring) {
            cell.Blob(x, y, 10.0f * static_cast<float>(ring), {210, 215, 225, alpha});
        }
    }
}

// The screen's edges darkened, breathing in and out.
void Darkness(const Cell& cell, int heavy) {
    const float breath = 0.9f + 0.1f * std::sin(cell.phase * 6.2831853f);
    // A smaller reach starts the darkness nearer the centre, so the heavy variant is the one with
    // 0.35.
    const float reach = heavy != 0 ? 0.35f : 0.6f;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float dx = (static_cast<float>(x) - kWidth / 2.0f) / (kWidth / 2.0f);
            const float dy = (static_cast<float>(y) - kHeight / 2.0f) / (kHeight / 2.0f);
            // Distances are scaled so that the middle of each edge lies at 1. There, at phase 0
            // and reach 0.6, the result is 0.4 * 2 * 0.9 = 0.72, an alpha of 165; the heavy
            // variant reaches 1.17 and is clamped to 1. The clamp also keeps the centre, where the
            // value is negative, fit for the cast to a byte.
            const float dark = std::clamp((std::sqrt(dx * dx + dy * dy) - reach) * 2.0f * breath, 0.0f, 1.0f);
            cell.Dot(x, y, {8, 0, 20, static_cast<std::uint8_t>(dark * 230)});
        }
    }
}

// Points of light that brighten and fade, each at its own moment.
void Sparkles(const Cell& cell, int heavy) {
    const int points = heavy != 0 ? 50 : 24;
    for (int p = 0; p < points; ++p) {
        // The absolute sine repeats whenever the phase grows by 1, so the loop closes. Dividing p
        // by 7 spreads the peaks over seven moments, and points p and p + 7 glow together.
        const float glow = std::fabs(std::sin((cell.phase + static_cast<float>(p) / 7) * 3.1415927f));
        const auto alpha = static_cast<std::uint8_t>(glow * 255);
        const int x = static_cast<int>(Scatter(p, 7, kWidth));
        const int y = static_cast<int>(Scatter(p, 8, kHeight));
        for (int arm = -3; arm <= 3; ++arm) {
            cell.Dot(x + arm, y, {255, 250, 180, alpha});
            cell.Dot(x, y + arm, {255, 250, 180, alpha});
        }
    }
}

// Pink petals falling slowly to the right.
void Petals(const Cell& cell, int heavy) {
    const int petals = heavy != 0 ? 40 : 18;
    for (int p = 0; p < petals; ++p) {
        const float x = Scatter(p, 9, kWidth) + cell.phase * 48;
        const float y = Scatter(p, 10, kHeight) + cell.phase * kHeight;
        cell.Blob(x, y, 2.5f, {255, 170, 200, 235});
        cell.Blob(x + 2, y + 1, 1.5f, {255, 210, 225, 235});
    }
}

using Painter = void (*)(const Cell&, int);
// Indexed by effect number, so the order here decides which catalogue gets which picture. A larger
// count without a new painter would leave a null pointer that Sheet then calls.
constexpr Painter kPainters[kDungeonEffectCount] = {Rain, Snow, Fog, Darkness, Sparkles, Petals};

datagen::RgbaImage Sheet(int effect, int variant) {
    // The integer division needs the cell count to be a multiple of the columns, otherwise the
    // last, partial row would have no space in the sheet.
    datagen::RgbaImage sheet(kWidth * kEffectSheetColumns,
                             kHeight * (kEffectSheetCells / kEffectSheetColumns));
    for (int n = 0; n < kEffectSheetCells; ++n) {
        // The phase stops one step short of 1: with sixteen cells the last has 15 / 16, and the
        // next step is cell 0 again.
        const Cell cell{sheet, n % kEffectSheetColumns * kWidth, n / kEffectSheetColumns * kHeight,
                        static_cast<float>(n) / kEffectSheetCells};
        kPainters[effect](cell, variant);
    }
    return sheet;
}

}  // namespace

std::vector<NamedCatalogue> BuildDungeonEffectCatalogues() {
    std::vector<NamedCatalogue> catalogues;
    for (int effect = 0; effect < kDungeonEffectCount; ++effect) {
        std::vector<catalogue::Group> variants;
        for (int variant = 0; variant < kDungeonEffectVariants; ++variant) {
            const std::string name =
                "effect " + std::to_string(effect) + " variant " + std::to_string(variant);
            variants.push_back({name, {{name + ".png", Png(Sheet(effect, variant))}}});
        }
        catalogues.push_back({DungeonEffectCatalogue(effect), catalogue::BuildGroupedCatalogue(variants)});
    }
    return catalogues;
}

}  // namespace images
