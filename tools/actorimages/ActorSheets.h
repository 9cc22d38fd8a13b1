#pragma once
// The placeholder sprite sheets of the actors: image 0 the shadow sheet (a 256 x 256 shadow and two
// 32 x 32 glints at x 256 and 288), images 1..231 one figure each, image 199 the transformed
// figure. A figure sheet is one page of 6 x 6 frames of 170 x 170: frames 4f .. 4f + 3 the four
// poses of facing f (North clockwise), 32 .. 35 asleep. Each figure has a colour of its own and its
// number on its body; a nose and an arrow point the way it faces. The figures with skill clips have
// more pages: each later page holds the skill pose in its first 23 frames (the figure facing South
// in a growing ring of sparks), marked with the page's number. The spinning doll (image 15) turns
// through the eight facings frame by frame instead, over all 36 frames of her page. The figures whose
// clips read a cycle sheet of their own (the guard robot 11, Halvard 49, Ulvana's Rank06 figure 200)
// have a second page of 36 frames: the figure facing South with a lamp circling its head once through
// them.

#include <cstdint>
#include <vector>

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace actorimages {

inline constexpr int kImageCount = 232;
inline constexpr int kFrameSide = 170;
inline constexpr int kFramesPerRow = 6;
inline constexpr int kTransformedImage = 199;

datagen::RgbaImage ShadowSheet();
datagen::RgbaImage FigureSheet(fontbuild::FontFace& face, int image);
// The number of pages of image `image`: 1 but for the figures with skill clips or a cycle sheet.
int PageCount(int image);
// Page 1 of a figure with a cycle sheet.
datagen::RgbaImage CycleSheet(fontbuild::FontFace& face, int image);
// Page `page` (1 or more) of a figure with skill clips.
datagen::RgbaImage SkillSheet(fontbuild::FontFace& face, int image, int page);

// The grouped catalogue of all images (entry n the pages of image n), ready to be packed.
std::vector<std::uint8_t> BuildActorCatalogue(fontbuild::FontFace& face);

}  // namespace actorimages
