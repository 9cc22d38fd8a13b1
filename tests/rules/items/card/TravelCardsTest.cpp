/*
 * Plays the undertow, erasure and dimension cards on a small two-room map and checks their
 * refusals, their timing and what they leave on the map and in the log. A test places its actors,
 * marks water where the card needs it, then either runs a declaration to its end or stops it
 * midway with PlayTo to look at the state in between. Outcomes that reach beyond the map, such as
 * a floor change, a dismissed guard or an eradicated kind, are read from cardWorld. The log and
 * those records carry over within a test, so steps that count lines again clear the log first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "CardFixture.h"
#include "item/model/DungeonItemManager.h"
#include "map/Cell.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

using K = eCardType;

class TravelCards : public CardTest {
public:
    using CardTest::cardWorld;
    using CardTest::player;
    using CardTest::Put;

protected:
    // ORs the water bit into the flags already there, so that other border marks of the cell
    // survive. The cell must lie on the map.
    void MakeWaterside(TaPoint cell) {
        CCell* at = map->GetCell(cell.x, cell.y);
        at->SetBorderFlags(static_cast<std::uint8_t>(at->GetBorderFlags() | CellNextToWater));
    }
    // Compares the occupant with this very actor, so an actor whose old cell is empty, or has been
    // taken by another, counts as off the map even though it still reports a position.
    bool OnMap(const CActor& actor) const {
        const TaPoint at = actor.GetCellPosition();
        const CCell* cell = map->GetCell(at.x, at.y);
        return cell != nullptr && cell->GetOccupant(eGameObjType::Actor) == &actor;
    }
    // Counts steps with diagonals allowed: from (2, 2) the cell (3, 3) is 1 away and (4, 3) is 2
    // away, so a distance of 1 means the ring of eight neighbours.
    static int Distance(TaPoint a, TaPoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }
};

// One refused use of the card. The user is a function and not a pointer because the actor is
// placed only when its case runs, so a later case's actor or guard cannot disturb an earlier one.
struct Refusal {
    const char* name;
    std::function<CActor*(TravelCards&)> user;
    const char8_t* line;
    // Whether the refused user still spends an idle; IdleTime is negative when none was recorded
    // for it.
    bool idles;
};

TEST_F(TravelCards, TheUndertowRefusesABossAGuardOffOrdinaryFloorsAndAwayFromWater) {
    const std::vector<Refusal> cases = {
        {"a boss",
         [](TravelCards& t) {
             return t.Put(3, eActorCategory::Boss, {4, 1});
         },
         u8"しかし何も起きなかった", false},
        {"a guard on duty",
         [](TravelCards& t) {
             CActor* guard = t.Put(3, eActorCategory::Enemy, {4, 1});
             t.cardWorld.guard = guard;
             return guard;
         },
         u8"しかし何も起きなかった", false},
        {"away from water", [](TravelCards& t) { return t.player; }, u8"水際で使わないと効果がないようだ",
         true},
    };
    for (const Refusal& refusal : cases) {
        ClearLog();
        // Idles pile up across declarations, so they are emptied to let IdleTime speak for this
        // case alone.
        idleActors.idles.clear();
        CActor* user = refusal.user(*this);
        DeclareAndPlay(Card(K::Undertow), *user);
        EXPECT_EQ(Lines(refusal.line), 1) << refusal.name;
        EXPECT_EQ(IdleTime(*user) >= 0, refusal.idles) << refusal.name;
    }
    // With water beside the player the previous refusal no longer applies, which leaves the floor
    // type as the reason for the next one.
    MakeWaterside({2, 2});
    map->SetFloorType(eFloorType::Boss);
    ClearLog();
    DeclareAndPlay(Card(K::Undertow), *player);
    EXPECT_EQ(Lines(u8"ここでは効果がないようだ"), 1);
    EXPECT_EQ(cardWorld.nextFloors, 0);
}

// One draw per carried item: 1 to 10 turns it to water.
TEST_F(TravelCards, TheUndertowCarriesThePlayerOnAfterFiveSecondsAndWetsItsBelongings) {
    MakeWaterside({2, 2});
    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    player->EquipWeapon(&weapon, true);
    IItemImpl& kept = Give(*player, eItemCategory::Food);
    IItemImpl& soaked = Give(*player, eItemCategory::Food);
    // The cast gives access to the capacity and count of the container. Its capacity is set to 3
    // so that the count of 3 at the end shows it filled up completely.
    auto& container =
        static_cast<CSukimaImpl&>(Give(*player, eItemCategory::Sukima, eSukimaType::StrengthenSukima));
    container.SetCapacity(3);
    const auto& bag = player->Inventory().Items();
    // Remembers the slot rather than the item, because soaking puts a water item in the food's
    // place and the check must look at whatever lies there afterwards.
    const auto slot = std::find(bag.begin(), bag.end(), &soaked) - bag.begin();
    // The 50 is above the limit and leaves the first food dry; the two zeros wet the second food
    // and the container. The equipped weapon and the declared card take no draw, so three values
    // are enough.
    world.random.Queue({50, 0, 0});  // kept, soaked, the container
    IItemImpl& card = Give(*player, eItemCategory::Card, K::Undertow);
    Declare(card, *player);
    // Stops just short of five seconds: the player is already hidden, but the next floor must not
    // have been asked for yet.
    PlayTo(4.9f);
    EXPECT_EQ(cardWorld.nextFloors, 0);
    EXPECT_FALSE(player->IsVisible());
    PlayAll();
    EXPECT_EQ(cardWorld.nextFloors, 1);
    EXPECT_EQ(Lines(u8"は水路に飲みこまれた！！"), 1);
    EXPECT_EQ(player->Weapon(), &weapon);
    EXPECT_TRUE(IsItemOf(kept, eItemCategory::Food, kept.Kind()));
    EXPECT_TRUE(IsItemOf(*bag[static_cast<std::size_t>(slot)], eItemCategory::Drug, eDrugType::NaturalWater));
    EXPECT_EQ(container.Count(), 3);
    EXPECT_TRUE(std::find(bag.begin(), bag.end(), &card) != bag.end()) << "the card itself stays dry";
}

TEST_F(TravelCards, TheUndertowSwallowsAnEnemyForGoodAndGivesAPartnerBack) {
    CActor* enemy = Put(3, eActorCategory::Enemy, {4, 1});
    CActor* partner = Put(0, eActorCategory::Friend, {4, 3});
    MakeWaterside({4, 1});
    MakeWaterside({4, 3});
    // The partner is stopped at 0.3 s to see it vanish, since after the full run it stands on the
    // map again and the disappearance would go unnoticed.
    Declare(Card(K::Undertow), *partner);
    PlayTo(0.3f);
    EXPECT_FALSE(partner->IsVisible());
    PlayAll();
    EXPECT_TRUE(partner->IsVisible());
    EXPECT_TRUE(OnMap(*partner));

    DeclareAndPlay(Card(K::Undertow), *enemy);
    // Zero hit points and an empty cell look just like a kill, so the list of deaths is checked as
    // well to tell the two apart.
    EXPECT_EQ(enemy->GetStatus().hitPoints, 0);
    EXPECT_FALSE(OnMap(*enemy));
    EXPECT_TRUE(turns->GetDeaths().empty()) << "no death and no experience";
    EXPECT_EQ(cardWorld.nextFloors, 0);
}

// Fixed answers, different from each other and from the card's own damage, so that a result shows
// whether it came from the formulas: 77 is passed through, while the cursed card deals 1 and not
// 9.
class Formulas : public IThrowFormulas {
public:
    int HitChance(const IItemImpl&) override { return 77; }
    int Damage(const IItemImpl&) override { return 9; }
};

TEST_F(TravelCards, ErasureDoesNothingDeclaredAndDealsDamageOnlyCursed) {
    DeclareAndPlay(Card(K::Erasure), *player);
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1);
    EXPECT_GE(IdleTime(*player), 0);

    Formulas formulas;
    ThrownHit hit;
    IItemImpl& card = Card(K::Erasure);
    // The return value tells whether the throw deals damage. The hit chance is filled in even when
    // it does not, which is why it is checked after a false result.
    EXPECT_FALSE(card.ResolveThrowHit(hit, formulas));
    EXPECT_EQ(hit.hitPercent, 77);
    card.SetFlags(ItemFlag::Cursed);
    EXPECT_TRUE(card.ResolveThrowHit(hit, formulas));
    EXPECT_EQ(hit.damage, 1);
}

// All four actors share type 3, so they differ only in category and race. The order matters: the
// boss is refused, then turned into a guard and dismissed, and the ordinary enemies must outlive
// both throws to be there for the last one.
TEST_F(TravelCards, ErasureThrownAtAnEnemyRemovesItsWholeKindButSparesBossesAndOnlyDismissesGuards) {
    CActor* target = Put(3, eActorCategory::Enemy, {4, 1});
    CActor* sameKind = Put(3, eActorCategory::Enemy, {10, 2});
    CActor* partner = Put(3, eActorCategory::Friend, {4, 3});
    CActor* boss = Put(3, eActorCategory::Enemy, {3, 1});
    // The race is a bit mask and the enumerator is the bit's index, hence the shift. The actor's
    // category is Enemy, so the refusal has to come from this bit.
    boss->GetStatus().race |= 1u << eActorRace::Boss;
    // Calls the hit directly, without a flight. The adapter records the card's effects as
    // commands, and the clock goes back to zero after arming so that each throw plays from its own
    // start.
    const auto thrown = [this](CActor& at) {
        commands.Clear();
        ControllerItemCommands adapter(commands);
        Card(K::Erasure).OnThrownHit(adapter, player, &at, 0);
        commands.Arm();
        clock = 0;
        PlayAll();
    };
    thrown(*boss);
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1);
    EXPECT_EQ(cardWorld.eradicated, -1);
    EXPECT_TRUE(OnMap(*boss));

    // The boss bit has to go first, or the throw would be refused again before the guard rule is
    // reached.
    boss->GetStatus().race = 0;
    boss->GetStatus().race |= 1u << eActorRace::Guard;
    cardWorld.guard = boss;
    thrown(*boss);
    EXPECT_FALSE(OnMap(*boss));
    EXPECT_EQ(cardWorld.released, std::vector<CActor*>{boss});
    EXPECT_EQ(cardWorld.eradicated, -1) << "a guard's kind stays";
    EXPECT_TRUE(OnMap(*target));

    ClearLog();
    thrown(*target);
    EXPECT_EQ(cardWorld.eradicated, 3);
    EXPECT_FALSE(OnMap(*target));
    EXPECT_FALSE(OnMap(*sameKind));
    EXPECT_TRUE(OnMap(*partner)) << "only enemies of the kind";
    EXPECT_EQ(Lines(u8"の存在が消滅した"), 1);
}

// The player at (2, 2) calls two partners from the other room; both land on the ring around it.
TEST_F(TravelCards, DimensionConnectBringsBothPartnersNextToThePlayer) {
    CActor* first = Put(0, eActorCategory::Friend, {12, 1});
    CActor* second = Put(0, eActorCategory::Friend, {12, 3});
    CActor* enemy = Put(3, eActorCategory::Enemy, {13, 2});
    DeclareAndPlay(Card(K::DimensionConnect), *player);
    EXPECT_EQ(Distance(first->GetCellPosition(), {2, 2}), 1);
    EXPECT_EQ(Distance(second->GetCellPosition(), {2, 2}), 1);
    EXPECT_NE(first->GetCellPosition(), second->GetCellPosition());
    EXPECT_TRUE(OnMap(*first) && OnMap(*second));
    EXPECT_EQ(enemy->GetCellPosition(), (TaPoint{13, 2}));
    EXPECT_EQ(Lines(u8"を呼びよせた！"), 2);
}

TEST_F(TravelCards, DimensionConnectWithoutAlliesPullsOneDistantItem) {
    IItemImpl* far = Dungeon().CreateItem(eItemCategory::Drug, eDrugType::GreenTea);
    ASSERT_NE(map->PlaceItem({12, 2}, far, 0), nullptr);
    DeclareAndPlay(Card(K::DimensionConnect), *player);
    PlayQueue(0.05f);
    EXPECT_EQ(Lines(u8"を近くに呼びよせた！"), 1);
    ASSERT_EQ(far->Location(), ItemLocation::Floor);
    const IGameObj* lying = nullptr;
    // Looks for the floor object that carries this item, since the cell is read from the object
    // and not from the item.
    for (IGameObj* object : objects->GetObjects(eGameObjType::Item)) {
        if (mapItems.ContentOf(*object) == far) {
            lying = object;
        }
    }
    ASSERT_NE(lying, nullptr);
    EXPECT_LE(Distance(lying->GetCellPosition(), {2, 2}), 2);

    ClearLog();
    DeclareAndPlay(Card(K::DimensionConnect), *player);
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1) << "nothing lies far enough away now";
}

}  // namespace
