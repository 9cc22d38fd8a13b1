#include "tools/actorimages/ActorSheets.h"

#include <cmath>
#include <string>
#include <utility>

#include "tools/catalogue/CatalogueWriter.h"
#include "tools/images/OutlinedText.h"

namespace actorimages {

namespace {

constexpr datagen::Rgba kInk = images::kOutlineInk;
constexpr datagen::Rgba kWhite{255, 255, 255, 255};
constexpr int kPoses = 4;
constexpr int kSleepFrame = 32;
constexpr float kPi = 3.14159265f;
constexpr int kSouth = 4;
// A skill page's frames: Imbrel's jump runs to frame 22.
constexpr int kSkillFrames = 23;

// The figures whose skill clips name pages beyond the first, and how many pages they have.
struct SkillPages {
    int image;
    int pages;
};
// Image 41's second page holds the adventurer's missile and arm poses.
constexpr SkillPages kSkillPages[] = {{4, 5},  {8, 5},  {10, 5}, {20, 5}, {22, 5}, {70, 5}, {72, 5},
                                      {75, 5}, {81, 5}, {83, 5}, {84, 5}, {44, 5}, {88, 5}, {41, 2}};
// The spinning doll's figure: all 36 frames of her page turn her through the facings, frame k facing
// k mod 8, since each of her walks and her spin plays eight frames in a row of them.
constexpr int kSpinningImage = 15;
constexpr int kFacings = 8;
// The figures with a cycle sheet as their page 1, and its frames.
constexpr int kCycleImages[] = {11, 49, 200};
constexpr int kCycleFrames = 36;
constexpr datagen::Rgba kLamp{255, 150, 60, 255};

// Unit steps of the eight facings, North (−y) clockwise.
constexpr float kFacingX[8] = {0, 0.7071f, 1, 0.7071f, 0, -0.7071f, -1, -0.7071f};
constexpr float kFacingY[8] = {-1, -0.7071f, 0, 0.7071f, 1, 0.7071f, 0, -0.7071f};

datagen::Rgba ColourOf(int image) {
    const float hue = std::fmod(static_cast<float>(image) * 137.508f, 360.0f) / 60.0f;
    const float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    const float sextants[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const float* rgb = sextants[static_cast<int>(hue) % 6];
    const auto channel = [](float value) { return static_cast<std::uint8_t>(50 + value * 180); };
    return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2]), 255};
}

// A standing figure in the frame at (left, top): feet at the frame's bottom centre, bobbing with
// the pose; its nose and an arrow at its feet point the facing.
void DrawStanding(fontbuild::FontFace& face, datagen::RgbaImage& sheet, int left, int top, int image,
                  int facing, int pose, bool transformed) {
    const datagen::Rgba body = transformed ? datagen::Rgba{240, 170, 220, 255} : ColourOf(image);
    const float bob = 4.0f * std::sin(static_cast<float>(pose) * kPi / 2);
    const float cx = static_cast<float>(left) + kFrameSide / 2.0f;
    const float bodyY = static_cast<float>(top) + 112 - bob;
    const float headY = bodyY - 48;
    // Legs step with the pose.
    const float stride = pose % 2 == 0 ? 0.0f : (pose == 1 ? 8.0f : -8.0f);
    sheet.Disc(cx - 14 + stride, static_cast<float>(top) + 150, 9, datagen::Shade(body, 0.5f));
    sheet.Disc(cx + 14 - stride, static_cast<float>(top) + 150, 9, datagen::Shade(body, 0.5f));
    sheet.Disc(cx, bodyY, 36, kInk);
    sheet.Disc(cx, bodyY, 33, body);
    sheet.Disc(cx, headY, 26, kInk);
    sheet.Disc(cx, headY, 23, datagen::Shade(body, 1.35f));
    // The nose shows the facing; facing away from the viewer hides it behind the head.
    const float nx = cx + kFacingX[facing] * 20;
    const float ny = headY + kFacingY[facing] * 12 + 2;
    if (kFacingY[facing] > -0.9f) {
        sheet.Disc(nx, ny, 7, kInk);
    }
    for (int step = 0; step < 5; ++step) {
        const float t = 20.0f + 6.0f * static_cast<float>(step);
        sheet.Disc(cx + kFacingX[facing] * t, static_cast<float>(top) + 136 + kFacingY[facing] * t * 0.5f,
                   5.0f - static_cast<float>(step) * 0.6f, datagen::Rgba{255, 240, 90, 255});
    }
    face.SetPixelSize(22);
    images::DrawOutlinedText(face, sheet, std::to_string(image), left + kFrameSide / 2,
                             static_cast<int>(bodyY) - face.LineHeight() / 2);
}

void DrawSleeping(fontbuild::FontFace& face, datagen::RgbaImage& sheet, int left, int top, int image,
                  int pose) {
    const datagen::Rgba body = ColourOf(image);
    const float cx = static_cast<float>(left) + kFrameSide / 2.0f;
    for (int i = -2; i <= 2; ++i) {
        sheet.Disc(cx + static_cast<float>(i) * 16, static_cast<float>(top) + 130, 24, kInk);
    }
    for (int i = -2; i <= 2; ++i) {
        sheet.Disc(cx + static_cast<float>(i) * 16, static_cast<float>(top) + 130, 21, body);
    }
    face.SetPixelSize(26 + 4 * pose);
    images::DrawOutlinedText(face, sheet, "Z", left + 120 + 4 * pose, top + 40 - 6 * pose);
    face.SetPixelSize(20);
    images::DrawOutlinedText(face, sheet, std::to_string(image), static_cast<int>(cx), top + 120);
}

// A ring of sparks that grows through the frames of a skill pose, behind the figure.
void DrawCasting(datagen::RgbaImage& sheet, int left, int top, int frame) {
    const float cx = static_cast<float>(left) + kFrameSide / 2.0f;
    const float cy = static_cast<float>(top) + 100;
    const float radius = 30.0f + 3.0f * static_cast<float>(frame);
    for (int spark = 0; spark < 8; ++spark) {
        const float angle = kPi / 4 * static_cast<float>(spark) + 0.1f * static_cast<float>(frame);
        sheet.Disc(cx + radius * std::cos(angle), cy + radius * std::sin(angle) * 0.6f, 6,
                   datagen::Rgba{255, 250, 170, 230});
    }
}

bool HasCycleSheet(int image) {
    for (const int cycling : kCycleImages) {
        if (cycling == image) {
            return true;
        }
    }
    return false;
}

// The lamp of cycle frame `frame`, on its circle round the figure's head.
void DrawLamp(datagen::RgbaImage& sheet, int left, int top, int frame) {
    const float angle = 2 * kPi * static_cast<float>(frame) / kCycleFrames;
    const float x = static_cast<float>(left) + kFrameSide / 2.0f + 48 * std::cos(angle);
    const float y = static_cast<float>(top) + 64 + 16 * std::sin(angle);
    sheet.Disc(x, y, 9, kInk);
    sheet.Disc(x, y, 7, kLamp);
}

}  // namespace

datagen::RgbaImage ShadowSheet() {
    datagen::RgbaImage sheet(320, 256, {0, 0, 0, 0});
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const float dx = (static_cast<float>(x) - 128) / 110;
            const float dy = (static_cast<float>(y) - 128) / 55;
            const float d = dx * dx + dy * dy;
            if (d < 1) {
                sheet.Set(x, y, {0, 0, 0, static_cast<std::uint8_t>(140 * (1 - d))});
            }
        }
    }
    for (int glint = 0; glint < 2; ++glint) {
        const float cx = 256.0f + 32.0f * static_cast<float>(glint) + 16;
        sheet.Disc(cx, 16, 10, {255, 255, 220, 200});
        sheet.Disc(cx + (glint == 0 ? 4.0f : -4.0f), 12, 4, kWhite);
    }
    return sheet;
}

datagen::RgbaImage FigureSheet(fontbuild::FontFace& face, int image) {
    datagen::RgbaImage sheet(kFrameSide * kFramesPerRow, kFrameSide * kFramesPerRow, {0, 0, 0, 0});
    for (int frame = 0; frame < kSleepFrame + kPoses; ++frame) {
        const int left = kFrameSide * (frame % kFramesPerRow);
        const int top = kFrameSide * (frame / kFramesPerRow);
        if (image == kSpinningImage) {
            DrawStanding(face, sheet, left, top, image, frame % kFacings, (frame / kFacings) % kPoses, false);
        } else if (frame >= kSleepFrame) {
            DrawSleeping(face, sheet, left, top, image, frame - kSleepFrame);
        } else {
            DrawStanding(face, sheet, left, top, image, frame / kPoses, frame % kPoses,
                         image == kTransformedImage);
        }
    }
    return sheet;
}

datagen::RgbaImage CycleSheet(fontbuild::FontFace& face, int image) {
    datagen::RgbaImage sheet(kFrameSide * kFramesPerRow, kFrameSide * kFramesPerRow, {0, 0, 0, 0});
    for (int frame = 0; frame < kCycleFrames; ++frame) {
        const int left = kFrameSide * (frame % kFramesPerRow);
        const int top = kFrameSide * (frame / kFramesPerRow);
        // The lamp passes behind the head on the upper half of its circle.
        const bool behind = std::sin(2 * kPi * static_cast<float>(frame) / kCycleFrames) < 0;
        if (behind) {
            DrawLamp(sheet, left, top, frame);
        }
        DrawStanding(face, sheet, left, top, image, kSouth, frame % kPoses, image == kTransformedImage);
        if (!behind) {
            DrawLamp(sheet, left, top, frame);
        }
    }
    return sheet;
}

int PageCount(int image) {
    if (HasCycleSheet(image)) {
        return 2;
    }
    for (const SkillPages& entry : kSkillPages) {
        if (entry.image == image) {
            return entry.pages;
        }
    }
    return 1;
}

datagen::RgbaImage SkillSheet(fontbuild::FontFace& face, int image, int page) {
    datagen::RgbaImage sheet(kFrameSide * kFramesPerRow, kFrameSide * kFramesPerRow, {0, 0, 0, 0});
    for (int frame = 0; frame < kSkillFrames; ++frame) {
        const int left = kFrameSide * (frame % kFramesPerRow);
        const int top = kFrameSide * (frame / kFramesPerRow);
        DrawCasting(sheet, left, top, frame);
        DrawStanding(face, sheet, left, top, image, kSouth, frame % kPoses, false);
        face.SetPixelSize(18);
        images::DrawOutlinedText(face, sheet, "p" + std::to_string(page), left + 24, top + 8);
    }
    return sheet;
}

std::vector<std::uint8_t> BuildActorCatalogue(fontbuild::FontFace& face) {
    std::vector<catalogue::Group> groups;
    groups.push_back({"actor 0", {{"page 0.png", datagen::EncodePng(ShadowSheet())}}});
    for (int image = 1; image < kImageCount; ++image) {
        catalogue::Group group{"actor " + std::to_string(image), {}};
        group.frames.push_back({"page 0.png", datagen::EncodePng(FigureSheet(face, image))});
        for (int page = 1; page < PageCount(image); ++page) {
            const datagen::RgbaImage sheet =
                HasCycleSheet(image) ? CycleSheet(face, image) : SkillSheet(face, image, page);
            group.frames.push_back({"page " + std::to_string(page) + ".png", datagen::EncodePng(sheet)});
        }
        groups.push_back(std::move(group));
    }
    return catalogue::BuildGroupedCatalogue(groups);
}

}  // namespace actorimages
