/*
 * Keeps party membership, leadership and order as flag bits and a sequence byte on the library's
 * rows, and walks the grid over the registered ones. MarkParty sets the rows up from a stored
 * party, and the toggles then edit them. Dropping a member can leave a gap in the order, which
 * Renumber closes. The caller's rows are the only state, so nothing is remembered between calls.
 */
#include "ui/party/PartyRows.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ui/menu/MenuButtons.h"

namespace party_rows {

bool IsRegistered(const LibraryRow& row) {
    return (row.flags & LibraryRow::kNotRegistered) == 0;
}

bool IsMember(const LibraryRow& row) {
    return (row.flags & LibraryRow::kOutOfParty) == 0;
}

int CountMembers(std::span<const LibraryRow> rows) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const LibraryRow& row) {
        return IsRegistered(row) && IsMember(row) && (row.flags & LibraryRow::kLeader) == 0;
    }));
}

void Renumber(std::span<LibraryRow> rows) {
    // (order, row) pairs on the stack: the party menus renumber in their frames without allocating.
    std::array<std::pair<std::int8_t, std::uint8_t>, kMaxRows> ordered{};
    std::size_t count = 0;
    // Rows from kMaxRows on keep the order they had, as the array has no place for them.
    for (std::size_t i = 0; i < rows.size() && i < kMaxRows; ++i) {
        if (rows[i].sequence != kNoOrder) {
            ordered[count++] = {rows[i].sequence, static_cast<std::uint8_t>(i)};
        }
    }
    // Pairs compare by order first and row index second, so equal orders fall back to row order.
    // Orders 2, 5 and 9 become 1, 2 and 3.
    std::sort(ordered.begin(), ordered.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t k = 0; k < count; ++k) {
        rows[ordered[k].second].sequence = static_cast<std::int8_t>(k + 1);
    }
}

void ToggleMember(std::span<LibraryRow> rows, int index) {
    LibraryRow& row = rows[static_cast<std::size_t>(index)];
    if (IsMember(row)) {
        row.flags |= LibraryRow::kOutOfParty;
        row.sequence = kNoOrder;
    } else {
        row.flags &= static_cast<std::uint8_t>(~LibraryRow::kOutOfParty);
        // The row's own flag is already cleared, so it counts itself. Unregistered rows without
        // the flag count too, which can only make the number larger: with three members and ten
        // such rows it is 14, still last, and Renumber brings it down to 4.
        row.sequence = static_cast<std::int8_t>(std::count_if(rows.begin(), rows.end(), IsMember));
    }
    Renumber(rows);
}

void ToggleAll(std::span<LibraryRow> rows) {
    const bool anyMember = CountMembers(rows) > 0;
    std::int8_t next = 1;
    for (LibraryRow& row : rows) {
        if (!IsRegistered(row) || (row.flags & LibraryRow::kLeader) != 0) {
            continue;
        }
        // Rows join only when nobody but the leader was in, so numbering from 1 leaves no gaps and
        // needs no Renumber.
        if (anyMember) {
            row.flags |= LibraryRow::kOutOfParty;
            row.sequence = kNoOrder;
        } else {
            row.flags &= static_cast<std::uint8_t>(~LibraryRow::kOutOfParty);
            row.sequence = next++;
        }
    }
}

int MarkParty(std::span<LibraryRow> rows, std::span<const std::uint16_t> party, int leaderType) {
    int leader = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LibraryRow& row = rows[i];
        row.sequence = kNoOrder;
        // Cleared before the registration check, so an unregistered row ends up passing IsMember.
        // Counting real members therefore needs IsRegistered as well.
        row.flags &= static_cast<std::uint8_t>(~(LibraryRow::kOutOfParty | LibraryRow::kLeader));
        if (!IsRegistered(row)) {
            continue;
        }
        const auto listed = std::find(party.begin(), party.end(), static_cast<std::uint16_t>(row.type));
        if (listed == party.end()) {
            row.flags |= LibraryRow::kOutOfParty;
        } else {
            row.sequence = static_cast<std::int8_t>(listed - party.begin() + 1);
        }
        // Runs after the list lookup so that a listed leader loses its place again. With party 5,
        // 9, 7 and leader 9, type 7 first gets 3 and Renumber makes it 2.
        if (row.type == leaderType) {
            row.flags |= LibraryRow::kOutOfParty | LibraryRow::kLeader;
            row.sequence = kNoOrder;
            leader = static_cast<int>(i);
        }
    }
    Renumber(rows);
    return leader;
}

int FirstRegistered(std::span<const LibraryRow> rows) {
    const auto found = std::find_if(rows.begin(), rows.end(), IsRegistered);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

int NextRegistered(std::span<const LibraryRow> rows, int index, int step) {
    const int count = static_cast<int>(rows.size());
    for (int n = 1; n < count; ++n) {
        // The second modulo lifts a negative remainder: from row 0 back by one in 46 rows, -1
        // becomes 45.
        const int row = ((index + step * n) % count + count) % count;
        if (IsRegistered(rows[static_cast<std::size_t>(row)])) {
            return row;
        }
    }
    return index;
}

int Step(std::span<const LibraryRow> rows, int cursor, int direction) {
    const int count = static_cast<int>(rows.size());
    constexpr int kCells = kColumns * kLines;
    if (cursor < 0 || cursor >= count) {
        return cursor;
    }
    int cell = cursor;
    for (int tries = 0; tries < kCells; ++tries) {
        const int column = cell % kColumns;
        const int line = cell / kColumns;
        switch (direction) {
            case MenuButton::kUp:
                cell = ((line + kLines - 1) % kLines) * kColumns + column;
                // With 46 rows, up from cell 8 gives 47, which has no row, so the walk goes on to
                // 34.
                break;
            case MenuButton::kDown:
                cell = ((line + 1) % kLines) * kColumns + column;
                break;
            case MenuButton::kLeft:
                cell = (cell + kCells - 1) % kCells;
                break;
            default:
                cell = (cell + 1) % kCells;
                break;
        }
        if (cell == cursor) {
            return cursor;
        }
        if (cell < count && IsRegistered(rows[static_cast<std::size_t>(cell)])) {
            return cell;
        }
    }
    return cursor;
}

}  // namespace party_rows
