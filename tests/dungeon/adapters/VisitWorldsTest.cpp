// What the actors, their strikes and their deaths read and count of a visit, through the worlds the
// visit installs, over the whole game started on the test's thread with the data set's home base.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "actor/Actor.h"
#include "actor/ActorActions.h"
#include "actor/ActorWorld.h"
#include "app/GameManager.h"
#include "command/CommandController.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonResources.h"
#include "dungeon/adapters/CarriedActor.h"
#include "dungeon/population/FloorPopulation.h"
#include "dungeon/population/Party.h"
#include "dungeon/run/PartyCarry.h"
#include "dungeon/run/VisitScriptWorld.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/EventRecord.h"
#include "rules/action/death/DeathRun.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/TagSheets.h"
#include "rules/attacks/StrikeWorld.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/character/BresselCommands.h"
#include "rules/items/card/CardWorld.h"
#include "rules/items/effects/ConsumableWorld.h"
#include "rules/items/tag/TagImpl.h"
#include "rules/items/trap/TrapWorld.h"
#include "rules/landforms/LandformOutside.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/ActorFixtures.h"
#include "support/GameFolder.h"

namespace {

// Starts the real game, runs the visit until the floor is in play, and then calls the world
// interfaces that the rules code uses. The results are read back from the dungeon's record, action
// queue, map and objects, or from the game's progress. Many calls only queue an action, so those
// tests run PlayActions before they look at positions or hit points. The helpers arrange the floor
// by moving the player to free cells, which means a cell read before such a helper no longer tells
// where the player stands.
class VisitWorldsTest : public RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it touches a game that was not started.
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(RunFrames(1));
        dungeon = game.GetDungeon();
        ASSERT_NE(dungeon, nullptr);
        // The map and the player are fetched only after floor play is reached, since the pointers
        // kept here must belong to the floor the test works on.
        ASSERT_TRUE(RunVisitUntil(*dungeon, [this] { return dungeon->GetPhase() == CDungeon::kFloorPlay; }));
        map = dungeon->GetMap();
        player = static_cast<CActor*>(map->GetPlayer());
        ASSERT_NE(player, nullptr);
    }

    // The first floor cell of the player's row, right of it, with nothing on it.
    TaPoint FreeCellRightOfPlayer() const {
        const TaPoint at = player->GetCellPosition();
        for (int x = at.x + 1; x < map->GetWidth(); ++x) {
            const CCell* cell = map->GetCell(x, at.y);
            if (cell->IsFloor() && cell->GetOccupant(eGameObjType::Actor) == nullptr &&
                cell->GetOccupant(eGameObjType::Item) == nullptr &&
                cell->GetOccupant(eGameObjType::Landform) == nullptr) {
                return {x, at.y};
            }
        }
        // Callers test x against 0 before they use the cell.
        return {-1, -1};
    }

    // Puts the player on the first free cell of the map whose east neighbour is free too, and an enemy
    // there; null when the map has no such pair.
    CActor* EnemyEastOfPlayer() {
        for (int y = 1; y + 1 < map->GetHeight(); ++y) {
            // The bound keeps the enemy's cell off the last column: with a width of 10, x ends at
            // 7 and its neighbour at 8.
            for (int x = 1; x + 2 < map->GetWidth(); ++x) {
                if (IsFree(x, y) && IsFree(x + 1, y)) {
                    // The player moves first and is turned east, so that the enemy made next
                    // stands right in front of it.
                    map->PlaceObject(x, y, *player);
                    player->GetStatus().facing = eDirectionType::East;
                    return static_cast<CActor*>(
                        map->CreateActor(0, eActorType::Moonhop1, eActorCategory::Enemy, 1, {x + 1, y}, 0));
                }
            }
        }
        return nullptr;
    }
    // The cell is used without a null check, so callers keep x and y inside the map. An actor, an
    // item or a landform each makes a cell count as taken.
    bool IsFree(int x, int y) const {
        const CCell* cell = map->GetCell(x, y);
        return cell->IsFloor() && cell->GetOccupant(eGameObjType::Actor) == nullptr &&
               cell->GetOccupant(eGameObjType::Item) == nullptr &&
               cell->GetOccupant(eGameObjType::Landform) == nullptr;
    }
    // Presents the queued actions to their end, as the turns do between two decisions.
    bool PlayActions() {
        CActionManager& actions = dungeon->GetActions();
        // The frame limit makes a queue that never ends return false, so the test fails and does
        // not hang. It allows 1000 steps of 0.05, or 50 seconds of play.
        for (int frame = 0; frame < 1000; ++frame) {
            if (actions.Update(0.05f)) {
                // Clearing the finished queue lets a test's later queue counts start from zero.
                actions.Clear();
                return true;
            }
        }
        return false;
    }
    // Puts the player at the west end of a run of free cells of a row, facing east; false when the
    // map has none that long.
    bool PlayerAtAnOpenRow(int length) {
        for (int y = 1; y + 1 < map->GetHeight(); ++y) {
            // With a length of 6 and a width of 20, x ends at 13 and the run covers columns 13 to
            // 18, leaving the last column out.
            for (int x = 1; x + length < map->GetWidth(); ++x) {
                bool open = true;
                for (int dx = 0; dx < length; ++dx) {
                    // Once one cell is taken, the && no longer calls IsFree, and the run stays
                    // rejected.
                    open = open && IsFree(x + dx, y);
                }
                if (open) {
                    map->PlaceObject(x, y, *player);
                    player->GetStatus().facing = eDirectionType::East;
                    return true;
                }
            }
        }
        return false;
    }
    // Finds the floor object that carries exactly this item, compared by address, so two foods of
    // the same kind are told apart. Null means that no object on the floor holds it.
    CItem* ItemObjectOf(const IItemImpl& content) const {
        for (IGameObj* object : dungeon->GetObjects()->GetObjects(eGameObjType::Item)) {
            if (static_cast<CItem*>(object)->Content() == &content) {
                return static_cast<CItem*>(object);
            }
        }
        return nullptr;
    }
    // Runs a command controller outside the visit's queue, armed first and then updated until it
    // finishes. It does not report reaching the 1000-frame limit, so callers check the effect of
    // the commands.
    static void Play(CCommandController& commands) {
        commands.Arm();
        for (int frame = 0; frame < 1000 && !commands.IsFinished(); ++frame) {
            commands.Update(0.05f);
        }
    }
    int ItemsOfKind(int category, int kind) const {
        int count = 0;
        for (IGameObj* object : dungeon->GetObjects()->GetObjects(eGameObjType::Item)) {
            const IItemImpl* content = static_cast<CItem*>(object)->Content();
            // The comparison adds 0 or 1, and the null check comes first so that an item object
            // without content is passed over.
            count += content != nullptr && content->Category() == category && content->Kind() == kind;
        }
        return count;
    }

    CDungeon* dungeon = nullptr;
    CDungeonMap* map = nullptr;
    CActor* player = nullptr;
};

TEST_F(VisitWorldsTest, TheActorWorldAnswersFromTheBasesFloorAndTheRun) {
    IActorWorld& world = GetActorWorld();
    EXPECT_EQ(world.GetMap(), map);
    EXPECT_TRUE(world.IsStrongholdFloor());
    EXPECT_FALSE(world.IsBossFloor());
    const std::vector<CActor*> actors = world.GetActors();
    EXPECT_EQ(actors.size(), dungeon->GetObjects()->GetObjects(eGameObjType::Actor).Count());
    EXPECT_NE(std::find(actors.begin(), actors.end(), player), actors.end());
    EXPECT_EQ(world.GetDisguiseName(), dungeon->GetObjects()->GetMimicName());

    // This flag alone must not reveal anything; only the 0x08 raised next does. Raised flags add
    // up, so 0x40 and 0x08 give 0x48.
    world.RaiseFloorFlags(0x40);
    EXPECT_FALSE(dungeon->SeesThrough());
    world.RaiseFloorFlags(0x08);
    EXPECT_EQ(world.GetFloorFlags(), 0x48);
    EXPECT_EQ(dungeon->GetRecord().floor_flags, 0x48);
    // Regression: the map and the minimap read a flag nothing raised, so a clear-sight drug left
    // the floor's hidden traps undrawn.
    EXPECT_TRUE(dungeon->SeesThrough()) << "clear sight shows the traps and the stealthy";

    game.GetProgress().head.money = 300;
    EXPECT_EQ(world.GetMoney(), 300);
    world.SpendMoney(120);
    EXPECT_EQ(world.GetMoney(), 180);
    world.SpendMoney(500);
    EXPECT_EQ(world.GetMoney(), 0) << "spending more than the party has leaves nothing, never a wrap";
}

TEST_F(VisitWorldsTest, AHurtPartnersFaceShowsWithTheHitPointsItLost) {
    // The face strip finds its slots by actor type, and the player's type has one, so the player
    // stands in for the hurt partner.
    const int type = player->GetStatus().type;
    const FacecutStrip& faces = dungeon->GetMenus()->GetFaceStrip();
    ASSERT_NE(faces.SlotOf(type), nullptr);
    // The damage shown adds up, so the test compares with the earlier value and not with a bare 4.
    const int before = faces.SlotOf(type)->recentDamage;
    GetActorWorld().ShowPartnerFace(*player, 1.5f, 4);
    EXPECT_EQ(faces.SlotOf(type)->recentDamage, before + 4);
    EXPECT_GT(faces.SlotOf(type)->hurtTimer, 0);
}

TEST_F(VisitWorldsTest, AnItemThatFindsNoRoomInABagIsLaidOnTheFloorNearItsCell) {
    IItemImpl* food = GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0);
    ASSERT_NE(food, nullptr);
    const TaPoint at = player->GetCellPosition();
    GetActorWorld().DropItem(*food, at);
    const CItem* laid = nullptr;
    for (IGameObj* object : dungeon->GetObjects()->GetObjects(eGameObjType::Item)) {
        // A match is kept while the loop goes on, because an object that does not match leaves
        // laid as it was.
        laid =
            static_cast<const CItem*>(object)->Content() == food ? static_cast<const CItem*>(object) : laid;
    }
    ASSERT_NE(laid, nullptr);
    const TaPoint cell = laid->GetCellPosition();
    // The larger of the two offsets is the distance in cells with diagonals counted as one: an
    // offset of (2, -1) gives 2.
    EXPECT_LE(std::max(std::abs(cell.x - at.x), std::abs(cell.y - at.y)), 2) << "the 5 x 5 spiral around it";
    // The object's own position and the cell's occupant have to agree on where the item lies.
    EXPECT_EQ(map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Item), laid);
}

TEST_F(VisitWorldsTest, ARevivalFindsAFreeFeatureOfItsKindAndTakesItAway) {
    IActorWorld& world = GetActorWorld();
    TaPoint found{-1, -1};
    // No flower bed is free at the start, so the one found later must be the one created here.
    EXPECT_FALSE(world.FindFreeLandform(eLandformType::FlowerBed, found));
    const TaPoint cell = FreeCellRightOfPlayer();
    ASSERT_GE(cell.x, 0);
    ASSERT_NE(map->CreateLandform(eLandformType::FlowerBed, cell, eRPFlags::Force), nullptr);
    ASSERT_TRUE(world.FindFreeLandform(eLandformType::FlowerBed, found));
    EXPECT_EQ(found, cell);
    EXPECT_EQ(world.LandformKindAt(cell), eLandformType::FlowerBed);

    // A cell keeps its actor and its landform as separate occupants, so the flower bed is still
    // there under the player but no longer counts as free.
    map->PlaceObject(cell.x, cell.y, *player);
    EXPECT_FALSE(world.FindFreeLandform(eLandformType::FlowerBed, found)) << "an actor stands on it";
    world.RemoveLandformAt(cell);
    // A cell without a landform answers -1.
    EXPECT_EQ(world.LandformKindAt(cell), -1);
}

TEST_F(VisitWorldsTest, AStrikeBreaksAWallCellOnlyAndTheBareHandedWeaponHasNoLook) {
    IStrikeWorld& strikes = GetStrikeWorld();
    // The player wears no weapon at the start of the visit, and the look is then an empty
    // optional.
    EXPECT_FALSE(strikes.GetWeaponLook(*player).has_value());
    EXPECT_FALSE(strikes.AllowsHandDigging()) << "the base's route does not dig by hand";
    TaPoint wall{-1, -1};
    TaPoint floor{-1, -1};
    // The outer loop stops once both cells are found. The inner one runs to the end of its row, so
    // the assignments below keep the first cell of each kind and ignore later ones. The outermost
    // rows and columns are left out.
    for (int y = 1; y + 1 < map->GetHeight() && (wall.x < 0 || floor.x < 0); ++y) {
        for (int x = 1; x + 1 < map->GetWidth(); ++x) {
            const eCellType::Value kind = map->GetCell(x, y)->GetKind();
            wall = kind == eCellType::Wall && wall.x < 0 ? TaPoint{x, y} : wall;
            floor = kind == eCellType::Floor && floor.x < 0 ? TaPoint{x, y} : floor;
        }
    }
    ASSERT_GE(floor.x, 0);
    // A refused break has to leave the cell as it was, which the next check confirms.
    EXPECT_FALSE(strikes.BreakWall(*map, floor));
    EXPECT_EQ(map->GetCell(floor.x, floor.y)->GetKind(), eCellType::Floor);
    ASSERT_GE(wall.x, 0);
    EXPECT_TRUE(strikes.BreakWall(*map, wall));
    // Only the loss of the wall is checked, not which kind of cell replaces it.
    EXPECT_NE(map->GetCell(wall.x, wall.y)->GetKind(), eCellType::Wall);
}

TEST_F(VisitWorldsTest, TheStruckFlyAwayFromTheStriker) {
    CActor* enemy = EnemyEastOfPlayer();
    ASSERT_NE(enemy, nullptr);
    const TaPoint from = enemy->GetCellPosition();
    // The call only queues the flight; the enemy's position changes while PlayActions runs.
    GetStrikeWorld().KnockBack(*player, {enemy});
    ASSERT_TRUE(PlayActions());
    // The striker stands to the west in the same row, so flying away from it raises x and leaves y
    // alone.
    EXPECT_GT(enemy->GetCellPosition().x, from.x);
    EXPECT_EQ(enemy->GetCellPosition().y, from.y);
}

TEST_F(VisitWorldsTest, ASearchedFeatureTakesNoHitAndSpendsTheStrikersUncoveringSeal) {
    const TaPoint cell = FreeCellRightOfPlayer();
    ASSERT_GE(cell.x, 0);
    IGameObj* deposit = map->CreateLandform(eLandformType::Deposit, cell, eRPFlags::Force);
    ASSERT_NE(deposit, nullptr);
    IStrikeWorld& strikes = GetStrikeWorld();
    // False means that the strike may go on and hit the deposit.
    EXPECT_FALSE(strikes.RefusesHit(*deposit, *player)) << "without the seal the player cannot search";
    IItemImpl* weapon = GetDungeonItemManager()->CreateItem(eItemCategory::Weapon, 0);
    SetSeals(*weapon, {eOrbType::Uncovering});
    // The weapon goes into the bag before it is equipped, and its seal is set before both.
    player->Inventory().AddItem(weapon);
    player->EquipWeapon(weapon, true);
    // This question has a side effect: when it answers true it has also used up the seal, as the
    // next check shows. Asking twice for one strike would therefore not give the same answer.
    EXPECT_TRUE(strikes.RefusesHit(*deposit, *player));
    EXPECT_TRUE(weapon->Seals().empty());
}

TEST_F(VisitWorldsTest, ACounterStrikesAnAdjacentAttackerBackAndTheEndowmentDropsMoney) {
    CActor* enemy = EnemyEastOfPlayer();
    ASSERT_NE(enemy, nullptr);
    IActorActions& actions = GetActorActions();
    ASSERT_TRUE(actions.PushCounterAttack(*player, *enemy, 0, 3));
    ASSERT_TRUE(PlayActions());
    // The last argument is the damage, and it is taken off as it stands: the enemy is exactly 3
    // below its maximum.
    EXPECT_EQ(enemy->GetStatus().hitPoints, enemy->GetStatus().maxHitPoints - 3);

    const TaPoint at = player->GetCellPosition();
    // The cell is remembered so that the enemy can be put back next to the player further down.
    const TaPoint beside = enemy->GetCellPosition();
    // The enemy is moved to each free cell that is not next to the player, and so ends on the last
    // one. Any such cell will do, since the counter needs only a distance of more than 1 in x or y
    // to be refused.
    for (int y = 1; y + 1 < map->GetHeight(); ++y) {
        for (int x = 1; x + 1 < map->GetWidth(); ++x) {
            if (IsFree(x, y) && (std::abs(x - at.x) > 1 || std::abs(y - at.y) > 1)) {
                map->PlaceObject(x, y, *enemy);
            }
        }
    }
    EXPECT_FALSE(actions.PushCounterAttack(*player, *enemy, 0, 3)) << "the counter reaches only a neighbour";
    // A player whose methods lack the two counters strikes back with none, not with its basic attack.
    ActorImplOf(*player)->ClearAttackMethods();
    ActorImplOf(*player)->SetupAttackMethods();
    // With the enemy adjacent again, distance can no longer be the reason for the two refusals
    // that follow.
    map->PlaceObject(beside.x, beside.y, *enemy);
    EXPECT_FALSE(actions.PushCounterAttack(*player, *enemy, 0, 3));
    EXPECT_FALSE(actions.PushCounterAttack(*player, *enemy, 1, 3));

    // Dropping money does not depend on the attack methods cleared above, and like the counter it
    // takes effect only when the queue is played.
    ASSERT_TRUE(actions.DropMoney(*player));
    ASSERT_TRUE(PlayActions());
    EXPECT_EQ(ItemsOfKind(eItemCategory::Other, eOtherType::EndowedMoney), 1);
}

TEST_F(VisitWorldsTest, AHurtActorWithATakeDamageEventFiresIt) {
    CActor* enemy = EnemyEastOfPlayer();
    ASSERT_NE(enemy, nullptr);
    CActionManager& actions = dungeon->GetActions();
    GetActorActions().PushEvent(*enemy);
    EXPECT_EQ(actions.GetQueuedCount(), 0U) << "no event, no action";
    // The mode is given twice, once as the slot on the actor and once inside the record, and both
    // have to name the same event.
    enemy->SetEvent(eEventMode::TakeDamage,
                    std::make_unique<EventRecord>(eEventType::Storage, eEventMode::TakeDamage));
    GetActorActions().PushEvent(*enemy);
    EXPECT_EQ(actions.GetQueuedCount(), 1U);
    // The test counts queued actions only, so the event is thrown away unplayed.
    actions.Clear();
}

TEST_F(VisitWorldsTest, TheScriptsSeeWhatThePlayersBagHolds) {
    VisitScriptItems items;
    // A kind of -1 asks for any kind of the category, so this also shows that the bag starts
    // without food.
    EXPECT_FALSE(items.BagHolds(*player, eItemCategory::Food, -1, false));
    ASSERT_NE(player->Inventory().AddNewItem(0, eItemCategory::Food), nullptr);
    EXPECT_TRUE(items.BagHolds(*player, eItemCategory::Food, 0, false));
    EXPECT_TRUE(items.BagHolds(*player, eItemCategory::Food, -1, false));
    // The bag holds food of kind 0, so asking for kind 1 fails although the category fits.
    EXPECT_FALSE(items.BagHolds(*player, eItemCategory::Food, 1, false));
}

TEST_F(VisitWorldsTest, WithTheBelongingsCarriedOverTheScriptsSearchTheirContainersWhenAsked) {
    IItemImpl* container = player->Inventory().AddNewItem(0, eItemCategory::Sukima);
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->Contents(), nullptr);
    // The container gets room for two items, so that the insert below cannot fail for lack of
    // space.
    container->Contents()->SetCapacity(2);
    IItemImpl* food = GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0);
    ASSERT_TRUE(container->Contents()->Insert(*food));
    CarriedActor carried(*player);
    // From here on the belongings are in the shared carry, which is what SnapshotHolds searches.
    GetPartyCarry().SnapshotPlayerItems(carried);

    VisitScriptItems items;
    EXPECT_TRUE(items.SnapshotHolds(eItemCategory::Sukima, -1, false));
    // The last argument decides whether containers are opened. The food lies inside one, so it is
    // missed here and found by the next call.
    EXPECT_FALSE(items.SnapshotHolds(eItemCategory::Food, 0, false));
    EXPECT_TRUE(items.SnapshotHolds(eItemCategory::Food, 0, true));
    EXPECT_FALSE(items.SnapshotHolds(eItemCategory::Food, 1, true));
    // The belongings go back to the player, so the shared carry does not keep them beyond this
    // test.
    GetPartyCarry().RestorePlayerItems(carried);
}

// The cards and the consumables reach the visit's record, queue and floor description: the eradicated
// type one sets is the type the other bars, a pushed action waits on the visit's queue, and the base
// has no monster house, shop or trap list.
TEST_F(VisitWorldsTest, TheCardAndConsumableWorldsAnswerFromTheVisit) {
    ICardWorld& cards = GetCardWorld();
    IConsumableWorld& consumables = GetConsumableWorld();
    // -1 means that no enemy type is barred yet.
    EXPECT_EQ(consumables.BarredEnemyType(), -1);
    cards.SetEradicatedType(eActorType::Moonhop1);
    EXPECT_EQ(dungeon->GetRecord().eradicated_type, eActorType::Moonhop1);
    EXPECT_EQ(consumables.BarredEnemyType(), eActorType::Moonhop1);
    EXPECT_EQ(consumables.FloorEnemies().size(),
              dungeon->GetResources()->GetPackage().GetFloorDesc().enemies.size());

    // The queue is checked first, so that the pending action seen afterwards can only be the warp.
    EXPECT_FALSE(dungeon->GetActions().HasPendingActions());
    cards.PushWarp(*player, nullptr);
    EXPECT_TRUE(dungeon->GetActions().HasPendingActions()) << "the warp waits on the visit's queue";

    // The base has no monster house, and its marker is then -1.
    EXPECT_EQ(cards.MonsterHouseMarker(), -1);
    EXPECT_FALSE(cards.CanMakeMonsterHouse());
    EXPECT_FALSE(cards.HasShop());
    EXPECT_EQ(cards.MakeFloorTrap(), nullptr);
}

// What the deaths count on the visit, the current player's record and the partner registry.
TEST_F(VisitWorldsTest, EachDeathReportCountsWhereTheRunAndTheRecordsKeepIt) {
    GameData& progress = game.GetProgress();
    // The entry has to exist before the kills are reported, because a kill of a type without one
    // is not credited to an entry.
    progress.GetOrAddActorEntry(19);
    // This name hides the fixture's player actor for the rest of the test. Like run below, it is a
    // reference, so the checks read the counts as they stand after the reports.
    PlayerRecord& player = progress.GetCurrentPlayerRecord();
    DungeonStatistics& run = dungeon->GetRecord();
    IDeathRun& deaths = GetDeathRun();

    deaths.CountPlayerKill();
    deaths.CountPartnerKill(11);  // a second form of type 19, credited to its entry
    deaths.CountPartnerKill(50);  // a type without an entry counts for the run alone
    deaths.CountPlayerDefeat();
    deaths.CountRevival();
    deaths.CountGuardDefeat();

    EXPECT_EQ(run.player_kill_count, 1u);
    EXPECT_EQ(player.player_kill_count, 1u);
    // Both partner kills, of types 11 and 50, count for the run and the player's record, while the
    // entry of type 19 gets only the first.
    EXPECT_EQ(run.partner_kill_count, 2u);
    EXPECT_EQ(player.partner_kill_count, 2u);
    EXPECT_EQ(progress.FindActorEntry(19)->kill_count, 1u);
    EXPECT_EQ(player.died_count, 1u);
    EXPECT_EQ(player.revive_count, 1u);
    EXPECT_EQ(run.shopowner_killcount, 1u);
    EXPECT_FALSE(deaths.IsPartnerDeadEnd()) << "the base's route lets partners fall";

    // The counter stops at 999999999, so one more kill leaves it unchanged.
    run.player_kill_count = 999999999;
    deaths.CountPlayerKill();
    EXPECT_EQ(run.player_kill_count, 999999999u);
}

TEST_F(VisitWorldsTest, RareDefeatsAreKeptInTheProgressFlagsBesideTheRunningBit) {
    GameData& progress = game.GetProgress();
    // The running mark is bit 0x1 of the same flags word, so marking a rare defeat must not
    // disturb it: 0x1 with 0x20 gives 0x21.
    progress.SetRunInProgress(true);
    GetDeathRun().MarkRareDefeat(0x20);
    EXPECT_EQ(progress.head.flags, 0x21u);
    // Of these bits 0x10 is new and kept, while 0x100 is dropped. With the earlier 0x20, and the
    // running bit cleared next, 0x30 remains.
    GetDeathRun().MarkRareDefeat(0x10 | 0x100 | 0x1);
    progress.SetRunInProgress(false);
    EXPECT_EQ(progress.head.flags, 0x30u) << "no bit but the two of rare defeats is taken";
}

TEST_F(VisitWorldsTest, TheDeathsGameOverNamesItsCauseForTheResult) {
    GetDeathRun().RequestGameOver(4, 24, "bomber");
    // The request raises the flag on the visit directly, with no action to play first.
    EXPECT_NE(dungeon->GetGameFlags() & eGameFlags::GameOver, 0u);
    EXPECT_EQ(dungeon->GetDefeatCause().kind, 4);
    EXPECT_EQ(dungeon->GetDefeatCause().index, 24);
    EXPECT_EQ(dungeon->GetDefeatCause().killer, "bomber");
    // The request is not given an attack name, so the visit has to fill it in when it records the
    // cause.
    EXPECT_EQ(dungeon->GetDefeatCause().attackName, "爆薬");
}

// An actor's use or equip event, which a floor script sets, waits on the visit's queue as its event
// action; paper tags lose sheets through the trap world, other items keep none.
TEST_F(VisitWorldsTest, TheItemActionsObjectEventWaitsOnTheQueueAndTrapsSpendTagSheets) {
    CActionManager& actions = dungeon->GetActions();
    const EventRecord useEvent(eEventType::Storage, eEventMode::UseItem);
    // The answer tells whether an action was queued, and the count confirms that it was exactly
    // one.
    EXPECT_TRUE(PushItemObjectEvent(*player, useEvent));
    EXPECT_EQ(actions.GetQueuedCount(), 1U);
    actions.Clear();

    IItemImpl* tag = GetDungeonItemManager()->CreateItem(eItemCategory::Tag, eTagType::FreezeTag);
    IItemImpl* drug = GetDungeonItemManager()->CreateItem(eItemCategory::Drug, eDrugType::GreenTea);
    ASSERT_NE(tag, nullptr);
    ASSERT_NE(drug, nullptr);
    // A negative amount takes sheets away here, so asking for the maximum empties the new tag and
    // gives a known start of zero.
    ASSERT_EQ(UseTagSheets(*tag, -CTagImpl::kMaxCharges), 0);
    static_cast<CTagImpl*>(tag)->AddCharges(3);
    // This call takes a positive amount and returns what is left: 3 sheets less 2 leave 1. The
    // next call asks for 5 of that 1 and stops at 0.
    EXPECT_EQ(GetTrapWorld().UseTagCharges(*tag, 2), 1);
    EXPECT_EQ(GetTrapWorld().UseTagCharges(*tag, 5), 0) << "never below none";
    // An item that is not a tag gives -1, which callers can tell from the 0 of a used-up tag.
    EXPECT_EQ(GetTrapWorld().UseTagCharges(*drug, 1), -1);
    // Neither item was put into a bag or onto the floor, so the test gives them back to the
    // manager itself.
    GetDungeonItemManager()->RemoveItem(tag, false);
    GetDungeonItemManager()->RemoveItem(drug, false);
}

// An enemy sheds its drop once: the item is thrown away from the trap's victim onto the floor. The
// drop is the enemy's own, rolled at one chance in ten, so the shedding is asked until it comes.
TEST_F(VisitWorldsTest, AnEnemyShedsItsDropOnceAndTheItemLandsOnTheFloor) {
    CActor* enemy = EnemyEastOfPlayer();
    ASSERT_NE(enemy, nullptr);
    // The floor may already have items lying on it, so the result is compared with this count.
    const int lying = dungeon->GetObjects()->GetObjects(eGameObjType::Item).Count();
    bool shed = false;
    // At one chance in ten, 500 failures in a row are practically impossible, so the limit only
    // keeps a broken roll from looping forever.
    for (int ask = 0; ask < 500 && !shed; ++ask) {
        shed = GetTrapWorld().ShedDropItem(*enemy, eDirectionType::East);
        // A failed ask must leave the queue empty, and the one that succeeds queues a single
        // throw.
        EXPECT_EQ(dungeon->GetActions().GetQueuedCount(), shed ? 1U : 0U);
    }
    ASSERT_TRUE(shed);
    // This bit on the enemy records that its drop is gone.
    EXPECT_NE(enemy->GetStatus().stateFlags & ActorDropTaken, 0U);
    ASSERT_TRUE(PlayActions());
    EXPECT_EQ(dungeon->GetObjects()->GetObjects(eGameObjType::Item).Count(), lying + 1);
    EXPECT_FALSE(GetTrapWorld().ShedDropItem(*enemy, eDirectionType::East)) << "a drop is shed only once";
    EXPECT_EQ(dungeon->GetActions().GetQueuedCount(), 0U);
}

// The gravity card's floor flag is the visit's heavy state: nothing lying on the floor is picked up.
TEST_F(VisitWorldsTest, HeavyGravityOnTheFloorIsTheVisitsHeavyState) {
    EXPECT_FALSE(IsFloorHeavy());
    // The flag is raised through the actor world but read through a free function, so the two must
    // look at the same floor state.
    GetActorWorld().RaiseFloorFlags(IActorWorld::kHeavyGravity);
    EXPECT_TRUE(IsFloorHeavy());
}

}  // namespace

// What the terrain features ask of the visit lands on its queue as the real actions: a drop lays the
// item on its cell, a throw carries it on down the row, a warp, a knock-back and a blow-away move
// the actor.
TEST_F(VisitWorldsTest, TheFeaturesDropsThrowsWarpsAndKnockBacksAreTheVisitsActions) {
    // The six cells run from at.x to at.x + 5, and the enemy placed later uses the last of them.
    ASSERT_TRUE(PlayerAtAnOpenRow(6));
    ILandformOutside& outside = GetLandformOutside();
    const TaPoint at = player->GetCellPosition();
    IItemImpl* dropped = GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0);
    IItemImpl* thrown = GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0);
    ASSERT_NE(dropped, nullptr);
    ASSERT_NE(thrown, nullptr);

    outside.PushDrop({at.x + 1, at.y}, *dropped);
    // The throw starts from the very cell the drop is laid on. With a range of 3 it can reach at.x
    // + 4 at the farthest.
    outside.PushThrow(player, *thrown, {at.x + 1, at.y}, eDirectionType::East, 3);
    EXPECT_EQ(dungeon->GetActions().GetQueuedCount(), 2U);
    ASSERT_TRUE(PlayActions());
    ASSERT_NE(ItemObjectOf(*dropped), nullptr);
    EXPECT_EQ(ItemObjectOf(*dropped)->GetCellPosition(), (TaPoint{at.x + 1, at.y}));
    ASSERT_NE(ItemObjectOf(*thrown), nullptr);
    const TaPoint landed = ItemObjectOf(*thrown)->GetCellPosition();
    EXPECT_EQ(landed.y, at.y);
    EXPECT_GT(landed.x, at.x + 1) << "flown on east of its start";
    EXPECT_LE(landed.x, at.x + 4) << "no farther than the range left";

    CActor* enemy = static_cast<CActor*>(
        map->CreateActor(0, eActorType::Moonhop1, eActorCategory::Enemy, 1, {at.x + 5, at.y}, 0));
    ASSERT_NE(enemy, nullptr);
    // The enemy starts at at.x + 5, so ending on at.x + 2 shows that the warp moved it.
    outside.PushWarpTo(*enemy, {at.x + 2, at.y});
    ASSERT_TRUE(PlayActions());
    EXPECT_EQ(enemy->GetCellPosition(), (TaPoint{at.x + 2, at.y}));
    outside.PushKnockBack(player, *enemy, eDirectionType::East);
    ASSERT_TRUE(PlayActions());
    EXPECT_GT(enemy->GetCellPosition().x, at.x + 2);
    EXPECT_EQ(enemy->GetCellPosition().y, at.y);
    // The knock-back left the enemy somewhere to the east, so it is put back to give the blow-away
    // a known start.
    map->PlaceObject(at.x + 2, at.y, *enemy);
    // The direction comes from the centre given here and not from a direction argument: the centre
    // is at.x + 1 and the enemy at at.x + 2, so it flies east.
    outside.PushBlowAway(player, {enemy}, {at.x + 1, at.y});
    ASSERT_TRUE(PlayActions());
    EXPECT_GT(enemy->GetCellPosition().x, at.x + 2) << "blown away from the centre west of it";
}

// A shrine's revival stands the fallen partner up beside the player with its hit points back; the
// base has no shop, lets no bamboo partner join and its baskets draw from its package's tables.
TEST_F(VisitWorldsTest, TheFeaturesReviveAFallenPartnerAndAnswerFromTheFloorAndItsPackage) {
    ASSERT_TRUE(PlayerAtAnOpenRow(6));
    const TaPoint at = player->GetCellPosition();
    // The partner starts four cells away, so finding it within one cell of the player later shows
    // that the revival moved it.
    CActor* partner = static_cast<CActor*>(
        map->CreateActor(0, eActorType::Moonhop1, eActorCategory::Friend, 1, {at.x + 4, at.y}, 0));
    ASSERT_NE(partner, nullptr);
    // Zero hit points make the partner count as fallen while it is still on the map.
    partner->SetHitpoint(0);
    ILandformOutside& outside = GetLandformOutside();
    // The 0.5f is not the share of hit points given back, since the partner ends with all of them.
    outside.PushRevive(*partner, *player, 0.5f);
    ASSERT_TRUE(PlayActions());
    EXPECT_EQ(partner->GetStatus().hitPoints, partner->GetStatus().maxHitPoints);
    const TaPoint stood = partner->GetCellPosition();
    EXPECT_LE(std::max(std::abs(stood.x - at.x), std::abs(stood.y - at.y)), 1) << "beside its reviver";

    EXPECT_FALSE(outside.FloorHasShop());
    EXPECT_FALSE(outside.MayCollectPartner(eActorType::Moonhop1));
    ItemRowRefs fromOutside;
    ItemRowRefs fromPackage;
    outside.CollectItemRows(eLandformType::ClearSkyBasket, fromOutside);
    dungeon->GetResources()->GetPackage().CollectLandformItemRows(eLandformType::ClearSkyBasket, fromPackage);
    // Both lists were filled for the same landform, one through the interface and one from the
    // package, and must be equal.
    EXPECT_EQ(fromOutside, fromPackage);
}

// The commanding boss's ban through the party roster the visit installs: the partner leaves the
// party, the progress record's list and the floor, and no kill is counted.
TEST_F(VisitWorldsTest, ABannedPartnerLeavesThePartyAndTheFloorForGoodWithNoDeath) {
    CFloorPopulation* population = dungeon->GetPopulation();
    ASSERT_NE(population, nullptr);
    CPartyRoster& party = population->GetParty();
    // Creating the friend also enters its type in the progress record's list, which the check
    // below relies on.
    IGameObj* partner = party.CreateFriend(eActorType::Gorwen);
    ASSERT_NE(partner, nullptr);
    // The cell is kept now, because it is looked at again after the partner has left the floor.
    const TaPoint cell = partner->GetCellPosition();
    // This is a reference to the live list, so the second search sees what the ban removed.
    std::vector<std::uint16_t>& listed = game.GetProgress().partyTypes;
    ASSERT_NE(std::find(listed.begin(), listed.end(), eActorType::Gorwen), listed.end());
    // This is a copy, unlike the references used elsewhere, so it keeps the counts from before the
    // ban.
    const DungeonStatistics before = dungeon->GetRecord();

    BanAttack ban;
    ban.Setup(player, partner, nullptr);
    // The erasing step is called directly, so neither the attack's presentation nor the queue has
    // to run before the checks.
    ban.EraseTarget(partner);

    EXPECT_EQ(party.FindPartyMember(eActorType::Gorwen), nullptr);
    EXPECT_EQ(std::find(listed.begin(), listed.end(), eActorType::Gorwen), listed.end());
    EXPECT_EQ(map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Actor), nullptr) << "off the floor";
    EXPECT_EQ(dungeon->GetRecord().partner_kill_count, before.partner_kill_count);
    EXPECT_EQ(dungeon->GetRecord().player_kill_count, before.player_kill_count);
}

// The invoke tag's two calls: a drug acts on the enemy as if the player had thrown it (green tea
// heals it), a card is used by the enemy itself (the silencing card silences it).
TEST_F(VisitWorldsTest, TheFeaturesLetADrugHitTheEnemyAndTheEnemyUseACard) {
    CActor* enemy = EnemyEastOfPlayer();
    ASSERT_NE(enemy, nullptr);
    // With a single hit point left, any healing shows.
    enemy->SetHitpoint(1);
    IItemImpl* tea = GetDungeonItemManager()->CreateItem(eItemCategory::Drug, eDrugType::GreenTea);
    IItemImpl* card = GetDungeonItemManager()->CreateItem(eItemCategory::Card, eCardType::JeSouhaite);
    ASSERT_NE(tea, nullptr);
    ASSERT_NE(card, nullptr);
    ILandformOutside& outside = GetLandformOutside();

    CCommandController drugHit;
    outside.ThrownHit(drugHit, *tea, player, *enemy);
    // The drug's effect is in the commands given to the controller, so playing those is enough and
    // the visit's queue is not needed.
    Play(drugHit);
    EXPECT_GT(enemy->GetStatus().hitPoints, 1) << "the tea healed the enemy it hit";

    EXPECT_FALSE(enemy->HasCondition(eConditionType::Silence));
    CCommandController cardUse;
    outside.UseCard(cardUse, *card, *enemy);
    Play(cardUse);
    // For the card the visit's queue is played as well, after its commands have run, before the
    // condition is checked.
    ASSERT_TRUE(PlayActions());
    EXPECT_TRUE(enemy->HasCondition(eConditionType::Silence)) << "the card acted on its user, the enemy";
    // The test made both items and placed neither in a bag or on the floor, so it removes them
    // itself.
    GetDungeonItemManager()->RemoveItem(tea, false);
    GetDungeonItemManager()->RemoveItem(card, false);
}
