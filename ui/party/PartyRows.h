#pragma once
// The party menus' work on the character library's rows: a row is in the party while it lacks the
// out-of-party flag, its sequence byte is its place in the party order (1, 2, …; -1 for none), and
// one row may lead. Walking the 13-column grid passes over unregistered rows.

#include <span>

#include "ui/library/LibraryList.h"

namespace party_rows {

inline constexpr int kColumns = 13;
inline constexpr int kLines = 4;
inline constexpr std::int8_t kNoOrder = -1;
// The most rows the party menus work on (the library lists 46).
inline constexpr std::size_t kMaxRows = 64;

bool IsRegistered(const LibraryRow& row);
bool IsMember(const LibraryRow& row);
// Registered rows in the party that do not lead.
int CountMembers(std::span<const LibraryRow> rows);
// The ordered rows numbered 1, 2, 3, … keeping their relative order.
void Renumber(std::span<LibraryRow> rows);
// The row joins the party at the end, or leaves it; the orders renumbered.
void ToggleMember(std::span<LibraryRow> rows, int index);
// With any registered row but the leader in the party all leave, else all join in row order.
void ToggleAll(std::span<LibraryRow> rows);
// The rows of the party's types in the list's order (1 for the first), every other registered row
// out; the row of `leaderType` leads (out of the party, flagged). The leader's row index, or -1.
int MarkParty(std::span<LibraryRow> rows, std::span<const std::uint16_t> party, int leaderType);
// The first registered row, or -1.
int FirstRegistered(std::span<const LibraryRow> rows);
// The registered row after (step +1) or before (-1) the index, wrapping; the index itself when no
// other row is registered.
int NextRegistered(std::span<const LibraryRow> rows, int index, int step);
// The cursor moved by one step on the grid: up and down a line keeping the column, left and right a
// cell running on into the line above or below, every line wrapping; cells past the rows and
// unregistered rows are passed over, and the cursor stays when the walk comes round to it.
int Step(std::span<const LibraryRow> rows, int cursor, int direction);

}  // namespace party_rows
