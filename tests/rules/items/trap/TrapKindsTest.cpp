/*
 * Lays one trap at a time on a small map, fires it at a player, a partner or an enemy, and checks
 * what that victim suffers. A test first queues the random draws the run will use, in the order
 * they are drawn, then fires the trap and reads the outcome from the actor, the log and the calls
 * recorded in trapWorld. Most runs end with a roll of 99, which leaves the trap on the floor.
 * Tests that depend on room shapes lay out a map of their own, and one checks the choice of the
 * other room directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TrapFixture.h"
#include "command/CommandController.h"
#include "item/equipment/Equipment.h"
#include "item/model/FloorItem.h"
#include "map/Room.h"
#include "rules/items/effects/OtherRoom.h"
#include "rules/items/trap/DisplacementTraps.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/Utf8.h"

namespace {

using T = eTrapType;
using C = eConditionType;

// Three rooms in a row joined by a corridor along the bottom; (4, 3) and (8, 3) are corridor.
constexpr const char* kThreeRooms =
    "%%%%%%%%%%%%%\n"
    "%...%...%...%\n"
    "%...%...%...%\n"
    "%...........%\n"
    "%%%%%%%%%%%%%\n";

class TrapKinds : public TrapTest {
protected:
    // The rooms get their index from their place in this list, 0 to 2 from left to right, and the
    // tests compare against those numbers. The player starts in the middle of room 0.
    void SetUp() override {
        TrapTest::SetUp();
        Layout(kThreeRooms, {MakeRoom(eRoomType::Normal, 1, 1, 3, 3), MakeRoom(eRoomType::Normal, 5, 1, 7, 3),
                             MakeRoom(eRoomType::Normal, 9, 1, 11, 3)});
        player = Place(0, eActorCategory::Player, {2, 2});
    }
    int RoomOf(const CActor& actor) const {
        return map->GetRoomIndex(actor.GetCellPosition().x, actor.GetCellPosition().y);
    }

    CActor* player = nullptr;
};

TEST_F(TrapKinds, AnUnseenHungerTrapTakesTheLastFourAndStillSaysTen) {
    // Marks the trap's cell as out of sight: the effect and its messages must still come, but no
    // sprite.
    world.unseen.insert({2, 2});
    // The trap takes 10 but only 4 are left, so fullness stops at 0 instead of going to -6, while
    // the message still names the full 10.
    player->GetStatus().fullness = 4;
    CTrapImpl& trap = Lay(T::Hunger, {2, 2});
    CCommandController commands;
    world.random.Queue({99});  // the removal roll: it stays
    ASSERT_TRUE(trap.Trigger(commands, player));
    commands.Arm();
    commands.Update(0);  // everything lands at 0 s
    EXPECT_EQ(player->GetStatus().fullness, 0);
    EXPECT_TRUE(LoggedPart(u8"まんぷくが10さがった！"));
    EXPECT_TRUE(LoggedPart(u8"にかかった！！"));
    EXPECT_TRUE(trapWorld.sprites.empty());
}

// The trap lies at (5, 2) while the victims stand elsewhere: the effect goes to the actor that is
// handed over, not to whoever is on the cell.
TEST_F(TrapKinds, EachStatusTrapLandsItsEffectOnPlayerPartnerAndEnemy) {
    CActor* partner = Place(0, eActorCategory::Friend, {1, 1});
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 1});
    struct Case {
        int kind;
        CActor* victim;
        int condition;
    };
    // One kind can act differently by victim: confusion trips the player but confuses an enemy.
    // Hunger weakens partner and enemy with a condition, whereas the player loses fullness, which
    // the test above covers.
    const Case cases[] = {
        {T::Hunger, partner, C::Debility},   {T::Hunger, enemy, C::Debility}, {T::Confusion, player, C::Trip},
        {T::Confusion, enemy, C::Confusion}, {T::Slow, player, C::Slow},      {T::Slow, partner, C::Slow},
        {T::Drunken, enemy, C::Drunk},       {T::LegHold, player, C::Bind},   {T::Sleep, partner, C::Sleep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        world.random.Queue({99});
        Fire(Lay(c.kind, {5, 2}), *c.victim);
        EXPECT_TRUE(c.victim->HasCondition(c.condition));
    }
}

TEST_F(TrapKinds, PoisonSapsOnePowerSparesTheWeakAndFeedsThePollika) {
    const int power = player->GetStatus().power;
    world.random.Queue({99});
    Fire(Lay(T::Poison, {5, 2}), *player);
    EXPECT_EQ(player->GetStatus().power, power - 1);
    EXPECT_TRUE(LoggedPart(u8"ちからが"));

    // Current and base power both go down to 1, the lowest value the trap leaves: it then takes
    // nothing and reports that nothing happened.
    player->GetStatus().power = 1;
    player->GetStatus().basePower = 1;
    world.random.Queue({99});
    Fire(Lay(T::Poison, {5, 2}), *player);
    EXPECT_EQ(player->GetStatus().power, 1);
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));

    // This enemy kind gains from the poison instead of suffering; the gain shows up as an entry in
    // the list of raised actors.
    CActor* pollika = Place(eActorType::Pollika, eActorCategory::Enemy, {6, 2});
    world.random.Queue({99});
    Fire(Lay(T::Poison, {5, 2}), *pollika);
    EXPECT_EQ(trapWorld.raised, std::vector<CActor*>{pollika});
}

TEST_F(TrapKinds, ABlastFromTheCorridorReachesTheSecondOrThirdRoomNeverTheFirst) {
    // Draws mod 2: 0 and 1 from a corridor give rooms 1 and 2; from room 1, 0 gives room 0, 1 room 2.
    struct Case {
        TaPoint from;
        std::uint32_t draw;
        int room;
    };
    // The draw picks among the rooms the actor may go to. From (6, 2), in room 1, these are 0 and
    // 2, and 3 mod 2 = 1 takes the second, room 2. From (2, 2), in room 0, they are 1 and 2, so
    // draw 0 gives room 1.
    for (const Case& c : {Case{{4, 3}, 0, 1}, Case{{4, 3}, 1, 2}, Case{{6, 2}, 0, 0}, Case{{6, 2}, 3, 2},
                          Case{{2, 2}, 0, 1}}) {
        world.random.Queue({c.draw});
        EXPECT_EQ(PickOtherRoom(*map, c.from), c.room) << c.from.x << "," << c.from.y;
    }
}

TEST_F(TrapKinds, ABlastCarriesTheSeenPlayerToAnotherRoomUnlessTheShieldIsHeavy) {
    // The first draw chooses the room: from room 0 the candidates are 1 and 2, and 1 mod 2 = 1
    // takes room 2. The closing 99 is the removal roll and must come after the draws of the move.
    world.random.Queue({1, 0, 0, 0, 99});
    Fire(Lay(T::Blast, {2, 2}), *player);
    EXPECT_EQ(RoomOf(*player), 2);

    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    SetSeals(shield, {eOrbType::Heavy});
    player->EquipShield(&shield, true);
    // The first blast has moved the player, so the second trap is laid where the player stands
    // now. With the Heavy seal there is no move to draw for, and only the removal roll is queued.
    const TaPoint before = player->GetCellPosition();
    world.random.Queue({99});
    Fire(Lay(T::Blast, before), *player);
    EXPECT_EQ(player->GetCellPosition(), before);
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));
}

TEST_F(TrapKinds, AWarpSendsAnActorOfTwoRoomsToTheOther) {
    // With just two rooms the target does not hang on the draw: from room 0 the only other room is
    // 1, so nothing is queued.
    Layout("%%%%%%%%%\n%...%...%\n%.......%\n%%%%%%%%%\n",
           {MakeRoom(eRoomType::Normal, 1, 1, 3, 2), MakeRoom(eRoomType::Normal, 5, 1, 7, 2)});
    CActor* enemy = Place(3, eActorCategory::Enemy, {2, 1});
    CTrapImpl& trap = Lay(T::Warp, {2, 1});
    Fire(trap, *enemy);
    EXPECT_EQ(RoomOf(*enemy), 1);
    EXPECT_TRUE(Alive(&trap));
}

TEST_F(TrapKinds, APitfallDropsThePlayerRemovesAnEnemyAndHurtsAPartner) {
    // Where the floor has no ordinary next one to fall to, the pitfall does nothing to the player
    // and says so; the counter of floor changes must stay at 0.
    trapWorld.normalFloor = false;
    Fire(Lay(T::Pitfall, {2, 2}), *player);
    EXPECT_EQ(trapWorld.nextFloors, 0);
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));

    trapWorld.normalFloor = true;
    Fire(Lay(T::Pitfall, {2, 2}), *player);
    EXPECT_EQ(trapWorld.nextFloors, 1);

    CActor* enemy = Place(3, eActorCategory::Enemy, {6, 2});
    Fire(Lay(T::Pitfall, {6, 2}), *enemy);
    // The enemy leaves the map altogether, so its cell must be free again and its hold on a shop
    // given up.
    EXPECT_EQ(map->GetCell(6, 2)->GetOccupant(eGameObjType::Actor), nullptr);
    EXPECT_EQ(trapWorld.released, std::vector<CActor*>{enemy}) << "an enemy that falls keeps no shop";

    CActor* partner = Place(0, eActorCategory::Friend, {10, 2});
    // Enough hit points to survive the fall, so that the loss can be measured on a partner who is
    // still there.
    partner->GetStatus().maxHitPoints = 100;
    partner->GetStatus().hitPoints = 100;
    Fire(Lay(T::Pitfall, {10, 2}), *partner);
    EXPECT_LT(partner->GetStatus().hitPoints, 100);
}

TEST_F(TrapKinds, ABlowTrapBlowsTheVictimStraightBackward) {
    player->GetStatus().facing = 1;
    world.random.Queue({99});
    Fire(Lay(T::Blow, {2, 2}), *player);
    ASSERT_EQ(trapWorld.blown.size(), 1U);
    // The second value is the direction: 5 is four steps on from the facing 1, half a turn among
    // eight directions.
    EXPECT_EQ(trapWorld.blown[0], (std::pair<CActor*, int>{player, 5}));
}

// Five Explosion seals keep more than the player has: the blast takes nothing, and never heals.
TEST_F(TrapKinds, ALandMineNeverHealsAPlayerWhoseSealsKeepMoreThanAll) {
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    const int e = eOrbType::Explosion;
    SetSeals(shield, {e, e, e, e, e});
    player->EquipShield(&shield, true);
    // Below the maximum on purpose: at 60 of 60 the upper limit could hide a heal, at 40 of 60 any
    // change shows.
    player->GetStatus().hitPoints = 40;
    player->GetStatus().maxHitPoints = 60;
    world.random.Queue({99, 99});
    Fire(Lay(T::LandMine, {2, 2}), *player);
    EXPECT_EQ(player->GetStatus().hitPoints, 40);
}

// A mine in the corner of a floor that reaches the map's edge blasts the cells around that exist.
TEST_F(TrapKinds, ALandMineInTheMapsCornerBlastsOnlyTheNeighboursOnTheMap) {
    // A floor without a wall around it. Of the eight cells around (0, 0) only (1, 0), (0, 1) and
    // (1, 1) exist, and the other five must be skipped before they are looked up.
    Layout("...\n...\n", {MakeRoom(eRoomType::Normal, 0, 0, 2, 1)});
    CActor* corner = Place(0, eActorCategory::Player, {0, 0});
    CActor* enemy = Place(3, eActorCategory::Enemy, {1, 1});
    world.random.Queue({99, 99, 99});
    Fire(Lay(T::LandMine, {0, 0}), *corner);
    EXPECT_EQ(corner->GetStatus().hitPoints, 1);
    EXPECT_EQ(enemy->GetStatus().hitPoints, 0);
}

// Blast and warp: when the other room has no free cell any room's free cell serves (never the map's
// corner); a floor without rooms moves nobody and says so.
TEST_F(TrapKinds, AMoveWithoutAFreeCellOrAnyRoomFallsBackOrDoesNothing) {
    constexpr const char* kTwoRooms = "%%%%%%%%%\n%...%...%\n%.......%\n%%%%%%%%%\n";
    for (const int kind : {T::Blast, T::Warp}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        Layout(kTwoRooms, {MakeRoom(eRoomType::Normal, 1, 1, 3, 2), MakeRoom(eRoomType::Normal, 5, 1, 7, 2)});
        CActor* victim = Place(3, eActorCategory::Enemy, {2, 1});
        // Fills all six cells of room 1, so the room that would be chosen has no place and only
        // room 0 has free cells left.
        for (int x = 5; x <= 7; ++x) {
            for (int y = 1; y <= 2; ++y) {
                Place(3, eActorCategory::Enemy, {x, y});
            }
        }
        // Counts the message instead of asking whether it was logged, since the log carries over
        // from one trap kind to the next and would already hold it.
        const auto nothing = [this] {
            const auto lines = BacklogLines();
            return std::count(lines.begin(), lines.end(), Utf8(u8"しかし何も起きなかった"));
        };
        const auto said = nothing();
        world.random.Queue({0, 0, 0, 99});
        Fire(Lay(kind, {2, 1}), *victim);
        EXPECT_EQ(RoomOf(*victim), 0) << "the only room with a free cell";
        // (0, 0) is wall; landing there would mean that a failed search was used as a cell.
        EXPECT_NE(victim->GetCellPosition(), (TaPoint{0, 0}));
        EXPECT_EQ(nothing(), said);

        // The same cells without any room: there is nowhere to search, so the victim stays put and
        // exactly one more message appears.
        Layout(kTwoRooms, {});
        CActor* roomless = Place(3, eActorCategory::Enemy, {2, 1});
        world.random.Queue({0, 0, 99});
        Fire(Lay(kind, {2, 1}), *roomless);
        EXPECT_EQ(roomless->GetCellPosition(), (TaPoint{2, 1}));
        EXPECT_EQ(nothing(), said + 1);
    }
}

TEST_F(TrapKinds, ALandMineKillsTheEnemyBesideThePlayerAndLeavesThePlayerOne) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 2});
    world.random.Queue({99, 99, 99, 99, 99, 99});
    Fire(Lay(T::LandMine, {2, 2}), *player);
    // A neighbour dies outright, while the player at the centre is left with one hit point.
    EXPECT_EQ(enemy->GetStatus().hitPoints, 0);
    EXPECT_EQ(player->GetStatus().hitPoints, 1);
    EXPECT_TRUE(LoggedPart(u8"は爆発した！"));
    // Eight explosion sprites, as many as there are cells around (2, 2).
    EXPECT_EQ(std::count(trapWorld.sprites.begin(), trapWorld.sprites.end(), "bakudan"), 8);
}

}  // namespace

namespace {

TEST_F(TrapKinds, RustWearsTheWeaponDownUnlessItIsProtectedOrAtItsMinimum) {
    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    player->EquipWeapon(&weapon, true);
    // The cast to a reference throws if the item is not equipment, so a wrong item ends the test
    // here.
    auto& piece = dynamic_cast<CEquipmentImpl&>(weapon);
    SetStrength(weapon, 5, 0);
    world.random.Queue({99});
    Fire(Lay(T::Rust, {5, 2}), *player);
    EXPECT_EQ(piece.Correction(), -1);
    EXPECT_TRUE(LoggedPart(u8"は攻撃力が１さがった！"));

    // Already as low as it may go: another rusting must not push the correction below its minimum.
    SetStrength(weapon, 5, piece.GetMinCorrection());
    world.random.Queue({99});
    Fire(Lay(T::Rust, {5, 2}), *player);
    EXPECT_EQ(piece.Correction(), piece.GetMinCorrection());

    // Back to 0 first, so that it is the protection and not the minimum that keeps the value.
    SetStrength(weapon, 5, 0);
    weapon.SetFlags(ItemFlag::Protected);
    world.random.Queue({99});
    Fire(Lay(T::Rust, {5, 2}), *player);
    EXPECT_EQ(piece.Correction(), 0);
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));

    // Any other victim is weakened on the weapon side (a true coin) or softened.
    CActor* enemy = Place(3, eActorCategory::Enemy, {6, 2});
    world.random.Queue({1, 99});
    Fire(Lay(T::Rust, {5, 2}), *enemy);
    // Either condition is accepted, because the coin decides which side is hit.
    EXPECT_TRUE(enemy->HasCondition(C::Weaken) || enemy->HasCondition(C::Soften));
}

TEST_F(TrapKinds, TwoStrippingSealsKeepTheEquipmentAndNoneLosesItAll) {
    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    player->EquipWeapon(&weapon, true);
    player->EquipShield(&shield, true);
    // The seals sit on the shield but guard the weapon too. Once they are cleared, the same trap
    // takes off both pieces.
    SetSeals(shield, {eOrbType::StrippingRes, eOrbType::StrippingRes});
    world.random.Queue({99, 99});
    Fire(Lay(T::SlipOn, {5, 2}), *player);
    EXPECT_EQ(player->Weapon(), &weapon);
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));

    SetSeals(shield, {});
    world.random.Queue({0, 99});
    Fire(Lay(T::SlipOn, {5, 2}), *player);
    EXPECT_EQ(player->Weapon(), nullptr);
    EXPECT_EQ(player->Shield(), nullptr);
    EXPECT_TRUE(Logged(u8"全ての装備がはずれてしまった！"));
}

TEST_F(TrapKinds, RotSparesAPlayerWithoutFoodAndALevelOneEnemy) {
    world.random.Queue({99});
    Fire(Lay(T::Rotten, {5, 2}), *player);
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));

    CActor* enemy = Place(3, eActorCategory::Enemy, {6, 2});
    enemy->GetStatus().level = 1;
    enemy->GetStatus().rank = 0;
    // The player's part above has already logged the nothing line, so the enemy's part is judged
    // by how many lines are added.
    const std::size_t lines = BacklogLines().size();
    world.random.Queue({99});
    Fire(Lay(T::Rotten, {5, 2}), *enemy);
    EXPECT_EQ(BacklogLines().size(), lines + 2);  // the caught line and the nothing line
}

}  // namespace

namespace {

TEST_F(TrapKinds, FreezeIcesLooseBagItemsOfThePlayerAndSlowsAnybodyElse) {
    IItemImpl& worn = Give(*player, eItemCategory::Weapon);
    player->EquipWeapon(&worn, true);
    IItemImpl& first = Give(*player, eItemCategory::Shield);
    IItemImpl& second = Give(*player, eItemCategory::Weapon);
    // Shuffle draw 0 keeps the order; NextInt(1, 3) from draw 2 asks for three, two are there.
    world.random.Queue({0, 2, 99});
    Fire(Lay(T::Freeze, {5, 2}), *player);
    // Equipped items are passed over even though they are in the bag: three are asked for, two are
    // loose, and the worn weapon does not make up the number.
    EXPECT_FALSE(worn.HasFlag(ItemFlag::Frozen));
    EXPECT_TRUE(first.HasFlag(ItemFlag::Frozen));
    EXPECT_TRUE(second.HasFlag(ItemFlag::Frozen));
    EXPECT_TRUE(LoggedPart(u8"は氷漬けになった！"));

    CActor* enemy = Place(3, eActorCategory::Enemy, {6, 2});
    world.unseen.insert({6, 2});
    CCommandController commands;
    world.random.Queue({99});
    // The commands are neither armed nor updated here, so the slowness must have been set inside
    // the call itself. The hunger trap under the player returns true even from an unseen cell and
    // does its work through the commands.
    EXPECT_FALSE(Lay(T::Freeze, {6, 2}).Trigger(commands, enemy));  // unseen: all at once
    EXPECT_TRUE(enemy->HasCondition(C::Slow));
}

}  // namespace
