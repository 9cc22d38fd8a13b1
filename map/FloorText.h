#pragma once
// A floor as text, one character per cell and one line per row: the developers' view of a generated
// floor, and the form of the golden floors of the tests.
//
//   ' ' Wall        '%' HardWall    '.' Floor       '#' Corridor    '+' Entrance
//   '\'' Door       '~' Water       '^' Fire        '&' Impenetrable '?' None

#include <optional>
#include <string>
#include <string_view>

#include "map/CellGrid.h"

// The rows of the grid, each ended by a newline.
std::string FloorToText(const CCellGrid& cells);

// A grid of the size and kinds the text shows (rows ended by newlines, all of one length); nothing
// when the rows differ in length, a character is not in the table or the size is not a map size.
std::optional<CCellGrid> FloorFromText(std::string_view text);
