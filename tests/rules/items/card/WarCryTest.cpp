/*
 * Checks the card that raises fallen partners: when they rise, in what state and where, and what
 * happens when there is nobody to raise. Fallen prepares partners with leftovers from their former
 * life, and the first test stops the play on both sides of the revival before running it out.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "CardFixture.h"
#include "script/enums/ItemEnums.h"

namespace {

using C = eConditionType;

class WarCry : public CardTest {
protected:
    // The lasting slowness and the 150 action points are there to be wiped: a revived partner must
    // have neither, and without them those checks would pass trivially.
    CActor* Fallen(TaPoint cell) {
        CActor* partner = Put(0, eActorCategory::Friend, cell);
        partner->GetConditions().SetCondition(C::Slow, -1);
        partner->SetHitpoint(0);
        partner->SetActionPoints(150);
        return partner;
    }
    static int Distance(TaPoint a, TaPoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }
};

TEST_F(WarCry, TwoFallenPartnersStandUpOnTwoCellsNearTheUserWithFullHitPoints) {
    CActor* first = Fallen({12, 1});
    CActor* second = Fallen({12, 3});
    Declare(Card(eCardType::WarCryOfBoarLord), *player);
    PlayTo(2.05f);
    EXPECT_EQ(first->GetStatus().hitPoints, 0) << "nobody rises before 2.1 s";
    PlayTo(2.2f);
    EXPECT_EQ(first->GetStatus().hitPoints, first->GetStatus().maxHitPoints);
    EXPECT_EQ(first->GetTint(), (std::array<std::uint8_t, 3>{0, 0, 0}))
        << "black until the colours come back";
    PlayAll();
    for (CActor* member : {first, second}) {
        EXPECT_EQ(member->GetStatus().hitPoints, member->GetStatus().maxHitPoints);
        EXPECT_FALSE(member->HasCondition(C::Slow));
        EXPECT_EQ(member->GetActionPoints(), 0);
        EXPECT_LE(Distance(member->GetCellPosition(), {2, 2}), 4);
        EXPECT_EQ(member->GetTint(), (std::array<std::uint8_t, 3>{255, 255, 255}));
    }
    EXPECT_NE(first->GetCellPosition(), second->GetCellPosition());
    EXPECT_EQ(Lines(u8"は復活した"), 2);
    EXPECT_NEAR(IdleTime(*player), 2.1667f, 0.02f);
    // Scans the whole grid, as a mark left on a cell nobody took would not show at the partners'
    // positions.
    for (const CCell& cell : map->GetCells().Cells()) {
        EXPECT_EQ(cell.GetTransientFlags() & CellTransitMark, 0) << "no reservation is left behind";
    }
}

TEST_F(WarCry, WithNobodyFallenNothingHappensAndWithNoPartyTheUserDoesNotEvenIdle) {
    DeclareAndPlay(Card(eCardType::WarCryOfBoarLord), *player);
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1);
    // The party-less case must come first, because the second half adds a healthy partner and
    // expects an idle to have been recorded.
    EXPECT_LT(IdleTime(*player), 0);

    Put(0, eActorCategory::Friend, {3, 1});
    ClearLog();
    DeclareAndPlay(Card(eCardType::WarCryOfBoarLord), *player);
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1);
    EXPECT_GE(IdleTime(*player), 0);
}

}  // namespace
