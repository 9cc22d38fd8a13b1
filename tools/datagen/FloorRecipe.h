#pragma once
// Floor layout recipes ("*.floor"): a fixed floor drawn as text, turned into the Lua chunk the floor's
// package entry holds. A recipe is UTF-8 text in sections, each opened by a line "[name]":
//
//   [cells]          one row per line, one character per cell (the legend of map/FloorText.h)
//   [rooms]          the same size; '1' … '9' put the cell into that room, any other character none
//   [legend NAME]    lines "C column row": character C stands for that tile of the map-chip sheet
//   [layer NAME]     the same size as [cells]; a character of the legend is that tile, others none
//   [lua]            the chunk's own text, up to the end of the recipe
//
// Lines before the first section are comments. The chunk gets, before its own text, a local table
//   LAYOUT = { width = W, height = H, cells = "...", rooms = { "...", ... }, layers = { NAME = "..." } }
// of the Base64 grids of the cells (level_elements), the room masks (room_types, in room number
// order) and the tile layers, for the [lua] text to put into its FloorDesc.

#include <string>
#include <string_view>

namespace datagen {

// The Lua chunk of the recipe. Raises DataError naming `sourceName` and the line of the first fault:
// an unknown section, rows of different lengths or sizes, an unknown cell character, a legend line
// that is not "C column row", a layer without its legend, or a recipe without cells or Lua.
std::string RenderFloorRecipe(std::string_view recipe, const std::string& sourceName);

}  // namespace datagen
