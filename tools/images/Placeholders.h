#pragma once
// The placeholder pictures of the image catalogues: generated, legible and told apart by colour
// and label, at the sizes their readers expect. Each catalogue is returned whole, ready to be
// packed as a member of resource archive 3.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/catalogue/CatalogueWriter.h"
#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

// The message log's icon sheet: 47 icons of 36 pixels, 7 to a row, each the mark of the item kind
// or state it stands for (ItemMarks.h).
datagen::RgbaImage IconSheet(fontbuild::FontFace& face);

// A labelled panel: a colour of its own for each index, a frame and the label centred.
datagen::RgbaImage Panel(fontbuild::FontFace& face, int width, int height, int index,
                         const std::string& label);

// A bright colour of its own for each index, the hues spread by the golden angle.
datagen::Rgba ColourOf(int index);
// The text in white with a dark edge, so that it reads on any colour, centred on centerX.
void Label(fontbuild::FontFace& face, datagen::RgbaImage& image, const std::string& text, int centerX,
           int top);
std::vector<std::uint8_t> Png(const datagen::RgbaImage& image);
// `count` panels of the size labelled "prefix n", as single-catalogue images.
std::vector<catalogue::Image> Panels(fontbuild::FontFace& face, const std::string& prefix, int count,
                                     int width, int height);

struct NamedCatalogue {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// "menu_dungeon.cat" (entry 0 the window skin, 1 the status images, 2 the result sheet, 3 the arrows, 6 the partners'
// faces, 7 the library's portraits, the others up to 7 panels, entry 8 the icon sheet, 9 the minimap atlas,
// 10 the dimness picture), "screen_effects.cat" (ScreenEffectSheets.h), "status_effects.cat" (the actors'
// marks, ActorMarks.h), "effects.cat" (EffectSheets.h) and "cutin.cat" (CutInSheets.h).
std::vector<NamedCatalogue> BuildPlaceholderCatalogues(fontbuild::FontFace& face);

}  // namespace images
