/*
 * Turns two different numberings, one for floor frames and one for log icons, into the same set of
 * marks, and draws a mark as a disc or a diamond with its glyph. Each lookup first handles the
 * numbers that are its own, then the traps, and leaves the rest to SharedMark, where an unknown
 * number ends as a question mark. DrawItemMark works from the mark alone and needs no number.
 */
#include "tools/images/ItemMarks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "tools/images/Placeholders.h"

namespace images {
namespace {

constexpr datagen::Rgba kInk{20, 20, 28, 255};

constexpr ItemMark kUnknownMark{u8"？", {150, 150, 150, 255}};
constexpr ItemMark kMoneyMark{u8"金", {235, 190, 40, 255}};
constexpr ItemMark kLargePowerMark{u8"力", {250, 130, 40, 255}};
constexpr ItemMark kSmallPowerMark{u8"力", {250, 180, 110, 255}};
constexpr ItemMark kSurpriseBallMark{u8"驚", {240, 90, 200, 255}};
constexpr ItemMark kCursedMark{u8"呪", {110, 40, 120, 255}};
constexpr ItemMark kFrozenMark{u8"氷", {120, 200, 250, 255}};
constexpr ItemMark kMimicMark{u8"擬", {170, 110, 60, 255}};

// Taken from the name list, so a new trap name extends both lookups by itself.
constexpr int kTrapCount = static_cast<int>(std::size(kTrapNames));

// A trap: a diamond in a colour of its own with the first character of its name.
ItemMark TrapMark(int kind) {
    // Both ends are checked before the name is read, as FloorFrameMark passes on any frame from 18
    // up.
    if (kind < 0 || kind >= kTrapCount) {
        return kUnknownMark;
    }
    const std::u8string_view name = kTrapNames[kind];
    // The first character: a UTF-8 lead byte and its continuation bytes.
    std::size_t length = 1;
    // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80. For a character
    // of three bytes the length goes from 1 to 3 and stops at the next lead byte or the end;
    // cutting at one byte would leave invalid UTF-8.
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
        ++length;
    }
    // The shade fits in a byte up to kind 27, which gives 249; kind 28 would come to 256 and wrap
    // to 0.
    const auto shade = static_cast<std::uint8_t>(60 + kind * 7);
    return {name.substr(0, length),
            {200, shade, static_cast<std::uint8_t>(40 + kind * 4), 255},
            MarkShape::Diamond,
            name};
}

// The marks both numberings share: the categories and their special kinds, money and the powers.
ItemMark SharedMark(int n) {
    switch (n) {
        case 10:
            return kMoneyMark;
        case 11:
            return kSpecialFoodMark;
        case 12:
            return kSpecialOrbMark;
        case 13:
            return kSpecialAmuletMark;
        case 15:
            return kLargePowerMark;
        case 16:
            return kSmallPowerMark;
        default:
            // The range check guards the table of ten categories; negative numbers and gaps such
            // as 14 get the unknown mark.
            return n >= 0 && n < 10 ? kCategoryMarks[n] : kUnknownMark;
    }
}

bool InDiamond(float x, float y, float cx, float cy, float radius) {
    return std::fabs(x - cx) + std::fabs(y - cy) <= radius;
}

}  // namespace

ItemMark FloorFrameMark(int frame) {
    if (frame == 17) {
        return kSurpriseBallMark;
    }
    // Traps begin at 18 here but at 17 among the log icons, so trap 0 is frame 18 and icon 17.
    return frame >= 18 ? TrapMark(frame - 18) : SharedMark(frame);
}

ItemMark LogIconMark(int icon) {
    switch (icon) {
        case 42:
            return kSurpriseBallMark;
        case 43:
            return kCursedMark;
        case 44:
            return kFrozenMark;
        case 46:
            return kMimicMark;
        default:
            // The fixed icons above are matched first. Traps fill 17 up to 41 when there are 25 of
            // them; a 26th would fall on 42 and show as the surprise ball.
            return icon >= 17 && icon < 17 + kTrapCount ? TrapMark(icon - 17) : SharedMark(icon);
    }
}

void DrawItemMark(fontbuild::FontFace& face, datagen::RgbaImage& image, const ItemMark& mark, float cx,
                  float cy, float radius, int glyphSize, bool named) {
    if (mark.shape == MarkShape::Disc) {
        image.Disc(cx, cy, radius, kInk);
        image.Disc(cx, cy, radius - 2, mark.colour);
    } else {
        const int reach = static_cast<int>(radius);
        for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
            for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
                const auto px = static_cast<float>(x), py = static_cast<float>(y);
                // The inner diamond is tested first, because its points also pass the outer test
                // and would otherwise all turn to ink. Pixels outside both keep what the image
                // held.
                if (InDiamond(px, py, cx, cy, radius - 2)) {
                    image.Set(x, y, mark.colour);
                } else if (InDiamond(px, py, cx, cy, radius)) {
                    image.Set(x, y, kInk);
                }
            }
        }
    }
    const auto text = [](std::u8string_view utf8) {
        return std::string(reinterpret_cast<const char*>(utf8.data()), utf8.size());
    };
    face.SetPixelSize(glyphSize);
    Label(face, image, text(mark.glyph), static_cast<int>(cx), static_cast<int>(cy) - face.LineHeight() / 2);
    if (named && !mark.name.empty()) {
        // The name is half the glyph's size but at least 10, so 26 gives 13 and 16 gives 10.
        face.SetPixelSize(std::max(glyphSize / 2, 10));
        // Starts 4 pixels above the shape's lower end, so the name overlaps its tip slightly.
        Label(face, image, text(mark.name), static_cast<int>(cx), static_cast<int>(cy + radius) - 4);
    }
}

}  // namespace images
