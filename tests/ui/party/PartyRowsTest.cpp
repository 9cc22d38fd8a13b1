// The party order and the grid walk on small lists of library rows.
#include "ui/party/PartyRows.h"

#include <gtest/gtest.h>

#include "ui/menu/MenuButtons.h"

namespace {

std::vector<LibraryRow> Rows(int count) {
    std::vector<LibraryRow> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)].type = static_cast<std::int16_t>(100 + i);
    }
    return rows;
}

std::vector<int> Orders(const std::vector<LibraryRow>& rows) {
    std::vector<int> orders;
    for (const LibraryRow& row : rows) {
        orders.push_back(row.sequence);
    }
    return orders;
}

TEST(PartyRows, RemovingTheSecondOfThreeRenumbersTheThirdAndANewMemberComesLast) {
    std::vector<LibraryRow> rows = Rows(5);
    const std::vector<std::uint16_t> party = {102, 100, 103};
    EXPECT_EQ(party_rows::MarkParty(rows, party, 104), 4);
    EXPECT_EQ(Orders(rows), (std::vector<int>{2, -1, 1, 3, -1}));
    EXPECT_EQ(party_rows::CountMembers(rows), 3) << "the leader does not count";
    party_rows::ToggleMember(rows, 0);
    EXPECT_EQ(Orders(rows), (std::vector<int>{-1, -1, 1, 2, -1}));
    party_rows::ToggleMember(rows, 1);
    EXPECT_EQ(Orders(rows), (std::vector<int>{-1, 3, 1, 2, -1}));
}

TEST(PartyRows, TakingEveryoneSkipsTheLeaderAndTheUnmetAndAgainClearsThem) {
    std::vector<LibraryRow> rows = Rows(4);
    rows[1].flags |= LibraryRow::kNotRegistered;
    party_rows::MarkParty(rows, {}, 103);
    party_rows::ToggleAll(rows);
    EXPECT_EQ(Orders(rows), (std::vector<int>{1, -1, 2, -1}));
    party_rows::ToggleAll(rows);
    EXPECT_EQ(Orders(rows), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(party_rows::CountMembers(rows), 0);
}

TEST(PartyRows, TheGridWalkWrapsLinesAndColumnsAndPassesOverUnmetAndMissingCells) {
    std::vector<LibraryRow> rows = Rows(30);  // two full lines of 13 and four cells of the third
    rows[14].flags |= LibraryRow::kNotRegistered;
    using namespace MenuButton;
    const struct {
        int from, direction, to;
    } cases[] = {
        {0, kLeft, 29},                    // from the first cell back round to the last row
        {12, kRight, 13},                  // the end of a line runs on into the next
        {13, kRight, 15},                  // past the unmet row
        {0, kUp, 26},                      // the fourth line is empty: up wraps to the third
        {5, kDown, 18},   {18, kDown, 5},  // the third line's sixth cell is missing: down wraps round
        {1, kDown, 27},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(party_rows::Step(rows, c.from, c.direction), c.to) << c.from << " dir " << c.direction;
    }
    std::vector<LibraryRow> lone = Rows(3);
    lone[1].flags |= LibraryRow::kNotRegistered;
    lone[2].flags |= LibraryRow::kNotRegistered;
    EXPECT_EQ(party_rows::Step(lone, 0, kRight), 0) << "the walk comes round: the cursor stays";
}

}  // namespace
