/*
 * Paints the result screen's player pictures that belong to one slot onto the caller's image,
 * taking places and types from the result layout's table.
 */
#include "tools/images/PlayerPictures.h"

#include <string>

#include "tools/images/ActorColour.h"
#include "tools/images/OutlinedText.h"
#include "ui/flow/ResultSummaryLayout.h"

namespace images {

// A framed bust of the type's colour with its number.
void DrawPlayerPictures(fontbuild::FontFace& face, datagen::RgbaImage& image, int slot) {
    constexpr int kSide = static_cast<int>(result_layout::kPlayerPictureSide);
    for (const result_layout::PlayerPicture& picture : result_layout::kPlayerPictures) {
        // The search goes on after a match, since a slot may hold several pictures.
        if (picture.slot != slot) {
            continue;
        }
        const int left = static_cast<int>(picture.left);
        const int top = static_cast<int>(picture.top);
        const datagen::Rgba colour = ActorTypeColour(picture.type);
        image.Fill(left, top, kSide, kSide, kOutlineInk);
        image.Fill(left + 3, top + 3, kSide - 6, kSide - 6, {40, 48, 80, 255});
        // The shoulders start at 82 and end 3 pixels above the bottom, flush with the frame's
        // inner edge. The head, drawn next, spans 20 to 76 and leaves a gap between them.
        image.Fill(left + 28, top + 82, kSide - 56, kSide - 85, colour);
        image.Disc(static_cast<float>(left + kSide / 2), static_cast<float>(top + 48), 28, colour);
        face.SetPixelSize(20);
        DrawOutlinedText(face, image, std::to_string(picture.type), left + kSide / 2, top + 34);
    }
}

}  // namespace images
