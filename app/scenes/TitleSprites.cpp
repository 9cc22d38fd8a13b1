/*
 * Turns a fixed table of sheet rectangles and screen places into animation images and plays them
 * by group. The constructor builds the images once through MakeTitleImage; after that a bit set,
 * shown_, decides which groups Update advances and Draw paints. Show is what starts a group's
 * animation, and it does so only for groups that were hidden.
 */
#include "app/scenes/TitleSprites.h"

#include "talos/Graphics/AnimationImageSource.h"

using Talos::Graphics::AnimationImage;
using Talos::Graphics::eAnimIpolate;
using Talos::Graphics::eAnimTarget;

namespace {

// "menu_title.cat": entry 2 holds the menu twice (start lit above, quit lit below), each of two
// rows ("start", "quit"); entry 3 the cursor.
constexpr std::uint32_t kMenuSheet = 2;
constexpr std::uint32_t kCursor = 3;
constexpr float kMenuWidth = 400;
constexpr float kMenuHeight = 160;
constexpr float kRowHeight = kMenuHeight / 2;
// Centred on a 1280 wide screen: (1280 - 400) / 2 = 440, which puts the cursor at x = 376.
constexpr float kMenuX = (1280 - kMenuWidth) / 2;
constexpr float kMenuY = 470;
constexpr float kCursorSide = 64;
constexpr float kCursorX = kMenuX - kCursorSide;
// Centres the 64 high cursor in an 80 high row, 8 down: y = 478 beside "start" and 558 beside
// "quit".
constexpr float kCursorInRow = (kRowHeight - kCursorSide) / 2;
// The second row comes in this much after the first.
constexpr float kRowStagger = 1.0f / 15;

// The two rows of one copy of the menu in the sheet.
std::vector<TitleSpriteEntry> MenuRows(float sheetTop) {
    return {{kMenuSheet, {0, sheetTop, kMenuWidth, sheetTop + kRowHeight}, kMenuX, kMenuY, 0},
            {kMenuSheet,
             {0, sheetTop + kRowHeight, kMenuWidth, sheetTop + kMenuHeight},
             kMenuX,
             kMenuY + kRowHeight,
             kRowStagger}};
}

std::vector<TitleSpriteEntry> CursorAt(float rowTop) {
    return {{kCursor, {0, 0, kCursorSide, kCursorSide}, kCursorX, rowTop + kCursorInRow, 0}};
}

// The index is the group number, which the title scene's selection bits rely on. The table is
// built during static initialisation, so it must not be read from another file's static
// initialiser.
const std::array<std::vector<TitleSpriteEntry>, kTitleSpriteGroups> kTable = {
    MenuRows(0),
    MenuRows(kMenuHeight),
    CursorAt(kMenuY + kRowHeight),
    CursorAt(kMenuY),
};

// Track times are in frames of this rate.
constexpr float kFrameRate = 60;

// Takes seconds and hands on frames: a delay of 1/15 and a length of 0.2 seconds run from frame 4
// to frame 16.
void AddTrack(AnimationImage& image, eAnimTarget target, eAnimIpolate interpolation, float value,
              float startSeconds, float seconds) {
    image.AddPose(kFrameRate, static_cast<std::uint8_t>(target), static_cast<std::uint8_t>(interpolation),
                  value, startSeconds * kFrameRate, (startSeconds + seconds) * kFrameRate, 0);
}

}  // namespace

// A group outside 0 to 3 throws std::out_of_range; a negative one does too, as the cast makes it
// huge.
const std::vector<TitleSpriteEntry>& TitleSpriteTable(int group) {
    return kTable.at(static_cast<std::size_t>(group));
}

// The upper menu row, 400 x 80 at (440, 470), has its resting centre at (640, 510) and is placed
// at x = 592; the PosX track carries it the 48 pixels back. The slide length in the location and
// in the track must therefore stay equal.
AnimationImage MakeTitleImage(const TitleSpriteEntry& entry) {
    const Talos::Graphics::TaRect& source = entry.source;
    const float width = source.right - source.left;
    const float height = source.bottom - source.top;
    AnimationImage image;
    image.SetKey(static_cast<std::int32_t>(entry.image));
    image.SetTexcoord(0, source.left, source.top, source.right, source.bottom);
    // An image is placed by its centre, starting the slide's length to the left of its rest.
    image.SetLocation(entry.x + width / 2 - kTitleSlidePixels, entry.y + height / 2);
    AddTrack(image, eAnimTarget::ScaleX, eAnimIpolate::Immediate, 1, 0, 0);
    AddTrack(image, eAnimTarget::ScaleY, eAnimIpolate::Immediate, 1, 0, 0);
    AddTrack(image, eAnimTarget::Alpha, eAnimIpolate::Linear, 1, entry.delaySeconds, kTitleFadeSeconds);
    AddTrack(image, eAnimTarget::PosX, eAnimIpolate::EaseOut, kTitleSlidePixels, entry.delaySeconds,
             kTitleFadeSeconds);
    return image;
}

TitleSpriteGroups::TitleSpriteGroups() {
    for (int group = 0; group < kTitleSpriteGroups; ++group) {
        for (const TitleSpriteEntry& entry : TitleSpriteTable(group)) {
            groups_[static_cast<std::size_t>(group)].push_back(MakeTitleImage(entry));
        }
    }
}

// Going from 0b0001 to 0b1001 plays group 3 and leaves group 0 undisturbed. shown_ is replaced
// only after the loop, which needs the old set for comparison, and the mask drops bits above group
// 3.
void TitleSpriteGroups::Show(std::uint32_t groups) {
    for (int group = 0; group < kTitleSpriteGroups; ++group) {
        const std::uint32_t bit = 1u << group;
        if ((groups & bit) != 0 && (shown_ & bit) == 0) {
            for (AnimationImage& image : groups_[static_cast<std::size_t>(group)]) {
                image.Play();
            }
        }
    }
    shown_ = groups & ((1u << kTitleSpriteGroups) - 1);
}

void TitleSpriteGroups::Update(float dt) {
    for (int group = 0; group < kTitleSpriteGroups; ++group) {
        // The shift binds tighter than the &, so this tests the group's own bit. Hidden groups
        // stand still until Show plays them again.
        if ((shown_ & 1u << group) != 0) {
            for (AnimationImage& image : groups_[static_cast<std::size_t>(group)]) {
                image.Update(dt);
            }
        }
    }
}

void TitleSpriteGroups::Draw(Talos::Graphics::ITalosSpriteDraw& sprites,
                             Talos::Graphics::IAnimationImageSource& images) const {
    // Ascending order draws the cursor groups after the menu groups.
    for (int group = 0; group < kTitleSpriteGroups; ++group) {
        if ((shown_ & 1u << group) != 0) {
            for (const AnimationImage& image : groups_[static_cast<std::size_t>(group)]) {
                image.Draw(sprites, &images);
            }
        }
    }
}

const std::vector<AnimationImage>& TitleSpriteGroups::Images(int group) const {
    return groups_.at(static_cast<std::size_t>(group));
}
