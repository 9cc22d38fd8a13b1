// The character library's portraits and its grid.
#include <algorithm>
#include <cmath>

#include "ui/draw/Digits.h"
#include "ui/draw/UiSprite.h"
#include "ui/library/CharacterLibrary.h"

using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using namespace library_portraits;

namespace {

constexpr float kGrey = 128.0f / 255;
constexpr float kColumnWidth = 90;
constexpr float kGridLeft = 55;
constexpr float kLineHeight = 100;
constexpr float kPlateLeft = 12;
constexpr float kPlateTop = 70;
constexpr float kFirstStarLeft = 21;
constexpr float kStarStep = 14;
constexpr float kDigitStep = 13;

// Rounds down to a step of 1/255: 0.5 becomes 127/255, about 0.498.
float Quantised(float alpha) {
    return std::floor(alpha * 255.0f) / 255.0f;
}

}  // namespace

void CharacterLibrary::DrawPortrait(ISpriteSink& sprites, const IDeviceTexture& portraits, float x, float y,
                                    float alpha, int type, std::uint8_t flags) const {
    alpha = Quantised(alpha);
    const std::uint8_t position = GetLibraryPosition(type);
    // kNotListed is 255, far past the 47 cells of the sheet, so such a type must take the
    // placeholder before CellSource indexes the table.
    const bool placeholder = (flags & LibraryRow::kHidden) != 0 || position == kNotListed;
    DrawColor colour{1, 1, 1, alpha};
    if ((flags & LibraryRow::kNotRegistered) != 0) {
        colour = {0, 0, 0, alpha};
    }
    // Replaces the black set above, so an unregistered row out of the party ends up grey; a leader
    // keeps whichever colour it had.
    if ((flags & LibraryRow::kOutOfParty) != 0 && (flags & LibraryRow::kLeader) == 0) {
        colour = {kGrey, kGrey, kGrey, alpha};
    }
    sprites.SetColor(colour);
    DrawSourceAt(sprites, portraits, CellSource(placeholder ? kPlaceholderCell : position), x, y);
    // Leaves the sink white, so a black or grey tint does not carry over to what the caller draws
    // next.
    sprites.SetColor({1, 1, 1, alpha});
}

void CharacterLibrary::DrawPortraitWithNumber(IMenuScreen& screen, std::span<const GridCell> positions,
                                              float top, float alpha, bool showNumbers) const {
    ISpriteSink& sprites = screen.GetSprites();
    const Talos::Graphics::TextureRef portraits = screen.TryGetImage(kPortraitSlot);
    const Talos::Graphics::TextureRef skin = screen.TryGetWindowSkin();
    // Rows without a cell and cells without a row are both skipped; staying below the row count is
    // also what lets GetRow be dereferenced unchecked.
    const int count = std::min<int>(list_.GetRowCount(), static_cast<int>(positions.size()));
    for (int i = 0; i < count; ++i) {
        const LibraryRow& row = *list_.GetRow(i);
        const float x = positions[i].column * kColumnWidth + kGridLeft;
        const float y = top + positions[i].line * kLineHeight;
        // The two images are checked separately, so a row can show its portrait without the plate
        // or the plate without its portrait.
        if (portraits) {
            DrawPortrait(sprites, *portraits, x, y, alpha, row.type, row.flags);
        }
        if (!skin) {
            continue;
        }
        // Set for each row, because DrawPortrait, which sets the colour too, may have been left
        // out.
        sprites.SetColor({1, 1, 1, Quantised(alpha)});
        DrawSourceAt(sprites, *skin, kNamePlate, x + kPlateLeft, y + kPlateTop);
        // Three stars start at x + 21, 35 and 49; the step of 14 is less than the 22 pixel width
        // of the star's source.
        for (int k = 0; k < row.stars; ++k) {
            DrawSourceAt(sprites, *skin, kPlateStar, x + kFirstStarLeft + kStarStep * k, y + kPlateTop);
        }
        // Drawn last, so the number lies over the plate and the stars.
        if (showNumbers && row.sequence >= 0) {
            DrawDigits(row.sequence, kSmallDigitRects, sprites, *skin, x + kPlateLeft, y + kPlateTop,
                       kDigitStep);
        }
    }
}
