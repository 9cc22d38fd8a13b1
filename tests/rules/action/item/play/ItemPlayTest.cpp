// Dungeon 1's first floor played headless with the items of the bag: the player equips a weapon,
// combines an Expand seal into it, fills a gap container and empties it, throws at open floor and
// breaks a container that scatters what it held, puts an item down, swaps it with the one
// underfoot and wears a charm; and it walks onto a weapon, collects the power a drop lays beside it
// and throws at an enemy. The actions go through the floor's own action queue, as the inventory
// menu hands them over.
#include "ItemPlayFixture.h"
#include "actor/DamagePopup.h"
#include "item/equipment/PowerAndStair.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/EquipAction.h"
#include "rules/action/item/ExchangeItemAction.h"
#include "rules/action/item/PutItemAction.h"
#include "rules/action/item/SukimaActions.h"
#include "rules/action/item/UseItemAction.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "ui/hud/ActorViews.h"

namespace {

using ItemPlayTest = ItemPlay;

constexpr int kEquipSound = 17;

TEST_F(ItemPlayTest, ThePlayerEquipsCombinesFillsThrowsPutsDownAndSwaps) {
    PlayDriver driver(Watched());
    ASSERT_TRUE(EnterFirstDungeon(driver));

    // A weapon put on, then an Expand seal combined into it.
    IItemImpl* weapon = nullptr;
    int capacity = 0;
    OnFloor(driver, [&](Floor& floor) {
        weapon = floor.Give(eItemCategory::Weapon, eWeaponType::MagicBroom);
        floor.Push(new CEquipAction(&floor.player, weapon));
    });
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"を装備した"));
    OnFloor(driver, [&](Floor& floor) {
        EXPECT_EQ(floor.player.Weapon(), weapon);
        capacity = weapon->SealCapacity();
        floor.Push(new CUseItemAction(&floor.player, floor.Give(eItemCategory::Orb, eOrbType::Expand), weapon,
                                      nullptr));
    });
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"合成された"));
    OnFloor(driver, [&](Floor&) { EXPECT_EQ(weapon->SealCapacity(), capacity + 3); });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "equipped-and-combined.png"));

    // Two drugs into a spare container of capacity 5 and out again: it keeps 3 places.
    CSukimaImpl* box = nullptr;
    std::vector<IItemImpl*> drugs;
    OnFloor(driver, [&](Floor& floor) {
        box = static_cast<CSukimaImpl*>(floor.Give(eItemCategory::Sukima, eSukimaType::SpareSukima));
        box->SetCapacity(5);
        drugs = {floor.Give(eItemCategory::Drug, 0), floor.Give(eItemCategory::Drug, 1)};
        floor.Push(new CSukimaInsertAction(&floor.player, drugs, box, nullptr));
    });
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor& floor) {
        EXPECT_EQ(box->Count(), 2);
        floor.Push(new CSukimaRetrieveAction(&floor.player, drugs, box));
    });
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor&) {
        EXPECT_EQ(box->Count(), 0);
        EXPECT_EQ(box->Capacity(), 3);
    });
    EXPECT_TRUE(Shown(driver, u8"個のアイテムを取りだした"));

    // A drug thrown over the open floor: a picture while it flies.
    int open = 0;
    OnFloor(driver, [&](Floor& floor) {
        open = FaceOpenFloor(floor);
        floor.ThrowAhead(drugs[0]);
    });
    ASSERT_GT(open, 2);
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 24));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "throw-in-flight.png"));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"をなげた！"));
    EXPECT_TRUE(Shown(driver, u8"地面に落ちた") || Shown(driver, u8"ダメージ"));

    // A cursed container of three weapons thrown the same way breaks and scatters them.
    OnFloor(driver, [&](Floor& floor) {
        auto* full = static_cast<CSukimaImpl*>(floor.Give(eItemCategory::Sukima, eSukimaType::SpareSukima));
        full->SetCapacity(5);
        for (int i = 0; i < 3; ++i) {
            full->TryInsert(floor.Make(eItemCategory::Weapon, eWeaponType::MagicBroom));
        }
        full->SetFlags(ItemFlag::Cursed);
        FaceOpenFloor(floor);
        floor.ThrowAhead(full);
    });
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "container-scattered.png"));
    EXPECT_TRUE(Shown(driver, u8"3個のアイテムが地面に落ちた"));

    // One drug put down, then swapped for the other; then a charm put on.
    OnFloor(driver, [&](Floor& floor) { floor.Push(new CPutItemAction(&floor.player, drugs[1], nullptr)); });
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"をおいた"));
    OnFloor(driver, [&](Floor& floor) {
        if (drugs[1]->Location() == ItemLocation::Floor) {
            floor.Push(new CExchangeItemAction(&floor.player, floor.Give(eItemCategory::Drug, 2), drugs[1],
                                               nullptr));
        }
    });
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor& floor) {
        floor.Push(
            new CEquipAction(&floor.player, floor.Give(eItemCategory::Amulet, eAmuletType::CalmingTalisman)));
    });
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor& floor) {
        ASSERT_NE(floor.player.Amulet(), nullptr);
        EXPECT_EQ(floor.player.Amulet()->Kind(), eAmuletType::CalmingTalisman);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "charm-worn.png"));
}

// The player walks onto a weapon, which goes into the bag, and puts it on with its sound: the status
// panel shows its attack. Ten power that a drop lays beside the player fly to it and fill its empty counters
// to 5, 10, 10, 10 with the amount popping up. A weapon thrown at an enemy in line hits it with the damage
// line.
TEST_F(ItemPlayTest, ThePlayerWalksOntoAWeaponCollectsPowerAndThrowsAtAnEnemy) {
    PlayDriver driver(Watched());
    ASSERT_TRUE(EnterFirstDungeon(driver));

    IItemImpl* weapon = nullptr;
    int facing = -1;
    OnFloor(driver, [&](Floor& floor) {
        for (int upright : {2, 6, 0, 4}) {
            if (facing < 0 && IsFreeFloor(floor.Map(), Ahead(floor.player, upright, 1))) {
                facing = upright;
            }
        }
        weapon = floor.Make(eItemCategory::Weapon, eWeaponType::MagicBroom);
        if (facing < 0 || floor.Map().PlaceItem(Ahead(floor.player, facing, 1), weapon, 0) == nullptr) {
            facing = -1;
        }
    });
    ASSERT_GE(facing, 0) << "no free cell beside the player";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "weapon-beside-player.png"));
    ASSERT_TRUE(Walk(driver, facing));
    EXPECT_TRUE(Shown(driver, u8"をひろった"));
    OnFloor(driver, [&](Floor& floor) {
        ASSERT_EQ(weapon->Location(), ItemLocation::Bag);
        heardEffects.clear();
        floor.Push(new CEquipAction(&floor.player, weapon));
    });
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_EQ(heardEffects.count(kEquipSound), 1U) << "sound " << kEquipSound << " as the weapon goes on";
    EXPECT_TRUE(Shown(driver, u8"を装備した"));
    OnFloor(driver, [&](Floor& floor) {
        EXPECT_EQ(floor.player.Weapon(), weapon);
        EXPECT_GT(HudPlayerOf(floor.player).attack, 0) << "the panel shows the weapon's attack";
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "weapon-walked-onto-and-equipped.png"));

    // Ten power dropped on a free cell beside the player.
    OnFloor(driver, [&](Floor& floor) {
        for (int level = 0; level < 4; ++level) {
            floor.player.SetBarrageStock(level, 0);
        }
        auto* power = static_cast<CPowerImpl*>(floor.Make(eItemCategory::Power, 0));
        power->SetAmount(10);
        TaPoint beside{-1, -1};
        for (int direction = 0; direction < eDirectionType::MaxDirection && beside.x < 0; ++direction) {
            if (IsFreeFloor(floor.Map(), Ahead(floor.player, direction, 1))) {
                beside = Ahead(floor.player, direction, 1);
            }
        }
        ASSERT_GE(beside.x, 0);
        floor.Push(new CDropItemAction(beside, power, 0));
    });
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    OnFloor(driver, [&](Floor& floor) {
        const std::deque<CDamagePopup>& popups = floor.player.GetPopups();
        EXPECT_TRUE(std::any_of(popups.begin(), popups.end(),
                                [](const CDamagePopup& popup) { return popup.kind == PopupPower; }));
        EXPECT_EQ(HudPlayerOf(floor.player).shotPoints, (std::array<int, 4>{5, 10, 10, 10}));
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "power-collected.png"));
    ASSERT_TRUE(PlayOut(driver));

    // An enemy three cells ahead on open floor, and a weapon thrown at it until one lands.
    ASSERT_NE(EnemyThreeCellsAhead(driver), nullptr);
    const auto hits = [&driver] { return Count(driver, u8"のダメージをあたえた"); };
    const int hitsBefore = hits();
    ASSERT_NO_FATAL_FAILURE(ThrowAheadUntil(
        driver, eItemCategory::Weapon, eWeaponType::MagicBroom, [&] { return hits() != hitsBefore; }, 20,
        pictures_ / "throw-at-enemy-in-flight.png"));
    EXPECT_TRUE(Shown(driver, u8"をなげた！"));
    EXPECT_GT(hits(), hitsBefore) << "the damage line of a thrown broom";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "throw-at-enemy-hit.png"));
}

}  // namespace
