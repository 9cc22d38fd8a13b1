/*
 * Exercises actors as whole objects: saving and loading them with their items, keeping equipment
 * slots and item flags in agreement, choosing animation clips and names, and swapping behaviour
 * and controller parts. Items live in a dungeon store apart from the object manager, so a save
 * consists of two byte streams that have to match. Replaced parts are set aside and stay counted
 * until they are freed, which some tests do by hand. The save tests create their actors through an
 * object manager; the others make loose ones.
 */
#include <gtest/gtest.h>

#include "actor/ActorObjects.h"
#include "item/model/DungeonItemManager.h"
#include "map/GameObjManager.h"
#include "map/RecordIo.h"
#include "persist/Serializer.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"
#include "world/DelayedMessageQueue.h"

namespace {

using C = eConditionType;

class ActorObject : public ActorTest {
protected:
    // The order here is category, type, level, while CreateActor takes the level first. Callers
    // use the returned pointer without freeing it.
    CActor* Create(CGameObjManager& manager, int category, int type, int level = 1) {
        return static_cast<CActor*>(manager.CreateActor(level, category, type, 0, 0));
    }
    // The suspend save writes the dungeon items (numbering them) before the objects that refer to
    // them, and reads them back first.
    std::vector<std::uint8_t> SaveItems() {
        Serializer out;
        Dungeon().Serialize(out);
        return out.Data();
    }
    bool LoadItems(const std::vector<std::uint8_t>& bytes) {
        Deserializer in(bytes);
        // Bytes left over count as a failure, so a reader and a writer that disagree on the length
        // are noticed.
        return Dungeon().Deserialize(in) && in.AtEnd();
    }

    ActorClasses classes;
    FakeTextures textures;
};

TEST_F(ActorObject, ActorsComeBackFromTheSuspendSave) {
    Serializer out;
    std::vector<std::uint8_t> items;
    std::int32_t weaponSerial = -1;
    {
        CGameObjManager manager(classes, textures);
        CActor* player = Create(manager, eActorCategory::Player, 0, 5);
        IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
        Give(*player, eItemCategory::Food);
        player->EquipWeapon(&weapon, true);
        // Regression: a saved equipped mark on a piece the slots do not name stayed after the load,
        // so that taking that piece off later took the worn weapon off.
        Give(*player, eItemCategory::Weapon).SetFlags(ItemFlag::Equipped);
        player->GetConditions().SetCondition(C::Slow, 7);
        player->GetController()->hungerCounter = 12;
        player->GetController()->hungerWarning = 2;
        player->SetHitpoint(40);
        player->MoveTo({3, 4});
        player->GetStatus().facing = 2;
        player->ChangeMotion(2);
        CActor* enemy = Create(manager, eActorCategory::Enemy, 3, 7);
        enemy->SetHitpoint(11);
        // Items are numbered by this save, so the weapon's serial is read after it, and the
        // objects are written last.
        items = SaveItems();
        weaponSerial = weapon.SerialId();
        manager.Serialize(out);
        // The slots are emptied after both streams are written, so the saved record still names
        // the worn weapon.
        player->UnequipAll();
    }
    ASSERT_TRUE(LoadItems(items));
    CGameObjManager manager(classes, textures);
    Deserializer in(out.Data());
    ASSERT_TRUE(manager.Deserialize(in));
    EXPECT_TRUE(in.AtEnd());
    const GameObjList& actors = manager.GetObjects(eGameObjType::Actor);
    ASSERT_EQ(actors.Count(), 2);
    auto it = actors.begin();
    const CActor& player = static_cast<const CActor&>(**it);
    const CActor& enemy = static_cast<const CActor&>(**++it);
    EXPECT_EQ(player.GetStatus().hitPoints, 40);
    EXPECT_EQ(player.GetStatus().maxHitPoints, 100) << "the load recalculates";
    ASSERT_EQ(player.Inventory().Items().size(), 3u);
    ASSERT_NE(player.GetEquipment(SlotWeapon), nullptr);
    // The weapon is recognised by the serial noted before the load, not by its address.
    EXPECT_EQ(player.GetEquipment(SlotWeapon)->SerialId(), weaponSerial);
    EXPECT_TRUE(player.GetEquipment(SlotWeapon)->HasFlag(ItemFlag::Equipped));
    // Item 2 is the spare weapon whose mark was set by hand; no slot names it, so it must come
    // back unmarked.
    EXPECT_FALSE(player.GetItemAt(2)->HasFlag(ItemFlag::Equipped));
    EXPECT_TRUE(player.HasCondition(C::Slow));
    EXPECT_EQ(player.GetStatus().speedType, eSpeedType::Slow);
    EXPECT_EQ(player.GetController()->hungerCounter, 12);
    EXPECT_EQ(player.GetController()->hungerWarning, 2);
    EXPECT_EQ(player.GetCellPosition(), (TaPoint{3, 4}));
    EXPECT_EQ(player.GetCurrentClip(), 35);
    EXPECT_EQ(enemy.GetStatus().level, 7);
    EXPECT_EQ(enemy.GetStatus().hitPoints, 11);
    EXPECT_EQ(enemy.GetStatus().experience, 7u);
}

// Each corruption is written over the player's record, counted from the start of its status block.
TEST_F(ActorObject, CorruptActorRecordsFailTheLoad) {
    Serializer out;
    std::vector<std::uint8_t> items;
    std::size_t statusAt = 0;
    {
        CGameObjManager manager(classes, textures);
        CActor* player = Create(manager, eActorCategory::Player, 0);
        Give(*player, eItemCategory::Weapon);
        Give(*player, eItemCategory::Shield);
        items = SaveItems();
        manager.Serialize(out);
        statusAt = 4 + 20 + IGameObj::kRecordSize;
    }
    // The bag block starts with a count of four bytes, followed by ids of four bytes: the first id
    // lies at bagAt + 4, the second at bagAt + 8, and the two items take 8 bytes together.
    const std::size_t bagAt = statusAt + ActorStatus::kRecordSize;
    const std::size_t hungerAt =
        bagAt + 4 + 8 + 12 + IActorImpl::kRecordSize + ConditionController::kRecordSize;
    // This byte is written over the start of the second id, which then names the same item as the
    // first; a bag that lists one item twice must be refused.
    const std::uint8_t firstId = out.Data()[bagAt + 4];
    const struct {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
    } cases[] = {
        {"type", statusAt + 0, 93},       {"category", statusAt + 1, 5},
        {"texture", statusAt + 5, 0x10},  {"facing", statusAt + 46, 8},
        {"bag count", bagAt, 21},         {"same id twice", bagAt + 8, firstId},
        {"hunger counter", hungerAt, 20}, {"hunger warning", hungerAt + 1, 7},
    };
    for (const auto& c : cases) {
        // Each case starts from a new copy of the intact bytes and from reloaded items, so one
        // corruption can't carry over into the next.
        std::vector<std::uint8_t> bytes = out.Data();
        ASSERT_LT(c.offset, bytes.size()) << c.what;
        bytes[c.offset] = c.value;
        ASSERT_TRUE(LoadItems(items));
        CGameObjManager manager(classes, textures);
        Deserializer in(bytes);
        EXPECT_FALSE(manager.Deserialize(in)) << c.what;
        // A failed load must leave the manager empty rather than with half-read actors.
        EXPECT_EQ(manager.GetObjects(eGameObjType::Actor).Count(), 0) << c.what;
    }
    std::vector<std::uint8_t> bytes = out.Data();
    {
        // The unaltered bytes load, which shows that the failures above come from the one changed
        // byte.
        ASSERT_TRUE(LoadItems(items));
        Deserializer intact(bytes);
        CGameObjManager manager(classes, textures);
        EXPECT_TRUE(manager.Deserialize(intact));
    }

    // An id the item manager no longer knows is left out of the bag; the record still loads.
    bytes[bagAt + 8] = 0xEE;
    ASSERT_TRUE(LoadItems(items));
    Deserializer unknown(bytes);
    CGameObjManager again(classes, textures);
    ASSERT_TRUE(again.Deserialize(unknown));
    const auto& loaded = static_cast<const CActor&>(**again.GetObjects(eGameObjType::Actor).begin());
    EXPECT_EQ(loaded.Inventory().Items().size(), 1u);
}

TEST_F(ActorObject, EquipmentMustLieInTheBagAndFitTheSlot) {
    auto player = Make(0, eActorCategory::Player);
    auto other = Make(0, eActorCategory::Friend);
    IItemImpl& theirs = Give(*other, eItemCategory::Weapon);
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    player->EquipWeapon(&weapon, true);
    // Asking for an item from another actor's bag doesn't leave the old weapon in place: the slot
    // ends empty and both flags are clear.
    player->EquipWeapon(&theirs, true);
    EXPECT_EQ(player->GetEquipment(SlotWeapon), nullptr);
    EXPECT_FALSE(weapon.HasFlag(ItemFlag::Equipped));
    EXPECT_FALSE(theirs.HasFlag(ItemFlag::Equipped));
    player->EquipWeapon(&shield, true);
    EXPECT_EQ(player->GetEquipment(SlotWeapon), nullptr);
    player->EquipShield(&shield, true);
    EXPECT_EQ(player->GetEquipment(SlotShield), &shield);
    EXPECT_TRUE(shield.HasFlag(ItemFlag::Equipped));
}

// The item model equips and takes off through the actor: the slots and the items' flags stay in
// step whichever side starts.
TEST_F(ActorObject, TheItemsAndTheSlotsAgreeWhicheverSideActs) {
    auto player = Make(0, eActorCategory::Player);
    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    IItemImpl& amulet = GiveAmulet(*player, {});
    weapon.Equip();
    amulet.Equip();
    EXPECT_EQ(player->GetEquipment(SlotWeapon), &weapon);
    EXPECT_EQ(player->GetEquipment(SlotAmulet), &amulet);
    // Removing the worn weapon from the bag empties its slot and clears its flag. The amulet moves
    // up to index 0, which the last two checks rely on.
    player->Inventory().Remove(&weapon);
    EXPECT_EQ(player->GetEquipment(SlotWeapon), nullptr) << "an item leaving the bag comes off";
    EXPECT_FALSE(weapon.HasFlag(ItemFlag::Equipped));
    amulet.Unequip();
    EXPECT_EQ(player->GetEquipment(SlotAmulet), nullptr);
    player->EquipAmulet(&amulet, true);
    player->UnequipAll();
    EXPECT_FALSE(amulet.HasFlag(ItemFlag::Equipped));
    EXPECT_EQ(player->GetItemAt(0), &amulet);
    EXPECT_EQ(player->GetItemAt(1), nullptr);
}

TEST_F(ActorObject, ClipsFollowTheCategoryTheFormAndSleep) {
    auto partner = Make(0, eActorCategory::Friend);
    partner->LoadDefaultClips();
    // The default clips are loaded first and the loop adds the rest of the player's set, giving
    // the partner a full table.
    for (int clip = kDefaultClipCount; clip < kPlayerClipCount; ++clip) {
        partner->SetClip(clip, PlayerClips()[static_cast<std::size_t>(clip)]);
    }
    partner->ChangeMotion(2);
    EXPECT_EQ(partner->GetCurrentClip(), 35);
    // While this condition holds, motion 2 plays clip 2 instead of being turned into clip 35.
    partner->GetConditions().SetCondition(C::Mochel, -1);
    partner->ChangeMotion(2);
    EXPECT_EQ(partner->GetCurrentClip(), 2);

    auto player = Make(0, eActorCategory::Player);
    ASSERT_EQ(player->GetClipCount(), kPlayerClipCount);
    player->SetMotion(59);
    EXPECT_EQ(player->GetCurrentClip(), 37) << "a clip beyond the table changes nothing";
    player->GetStatus().stateFlags |= ActorMochelForm;
    player->SetMotion(30);
    EXPECT_EQ(player->GetCurrentClipRecord()->cells, DefaultClips()[29].cells);

    auto enemy = Make(3, eActorCategory::Enemy);
    enemy->GetConditions().SetCondition(C::Sleep, -1);
    enemy->ChangeMotion(1);
    EXPECT_EQ(enemy->GetCurrentClip(), kSleepClip);
    // Sleep also outranks a hurt clip, so a blow doesn't change the pose.
    enemy->PlayHurtClip(3);
    EXPECT_EQ(enemy->GetCurrentClip(), kSleepClip);
}

TEST_F(ActorObject, WalkingKeepsItsPaceWhenTheFloorRunsFaster) {
    auto enemy = Make(3, eActorCategory::Enemy);
    world.gameSpeed = 2.0f;
    // A motion equal to the facing is the walk, whose time is divided by the game speed: 0.2 / 2.0
    // = 0.1. Clip 8 below advances by the full 0.2 at the same speed.
    enemy->ChangeMotion(enemy->GetStatus().facing);
    enemy->Update(0.2f);
    EXPECT_FLOAT_EQ(enemy->GetMotionTime(), 0.1f);
    enemy->SetMotion(8);
    enemy->Update(0.2f);
    EXPECT_FLOAT_EQ(enemy->GetMotionTime(), 0.2f);
    // This would bring the time to 0.7, past the end of the clip, so it is held at the clip's
    // duration.
    enemy->Update(0.5f);
    EXPECT_TRUE(enemy->IsMotionFinished());
    EXPECT_FLOAT_EQ(enemy->GetMotionTime(), enemy->GetMotionDuration(8)) << "the last frame holds";
}

// A line may name one actor twice (a bolt that strikes its caster): the first name handed out stays
// valid, and the same, while the name is unchanged.
TEST_F(ActorObject, ANameHandedOutStaysValidWhileItIsTheSame) {
    auto enemy = Make(3, eActorCategory::Enemy);
    const char* first = enemy->GetDisplayName();
    const char* second = enemy->GetDisplayName();
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "<color = 255, 130, 140>敵</color>");
}

TEST_F(ActorObject, NamesCarryTheColoursOfTheirSide) {
    auto enemy = Make(3, eActorCategory::Enemy);
    EXPECT_STREQ(enemy->FormatColoredNumber(7), "<color = 255, 130, 140>7</color>");
    EXPECT_STREQ(enemy->GetDisplayName(), "<color = 255, 130, 140>敵</color>");
    auto neutral = Make(3, eActorCategory::NonPlayer);
    EXPECT_STREQ(neutral->GetDisplayName(), neutral->GetName());
    EXPECT_STREQ(neutral->FormatColoredNumber(12), "12");
    auto player = Make(0, eActorCategory::Player);
    EXPECT_STREQ(player->GetDisplayName(), "<color = 134, 184, 245><font = 0>勇者</font></color>");

    world.hidesNames = true;
    EXPECT_STREQ(enemy->GetName(), "？？？");
    EXPECT_STREQ(player->GetName(), "勇者");
    world.hidesNames = false;
    enemy->GetConditions().SetCondition(C::Stealth, -1);
    EXPECT_STREQ(enemy->GetName(), "？？？");
    world.floorFlags = 0x08;
    EXPECT_STREQ(enemy->GetName(), "敵") << "a lit floor shows the stealthy";
    // Stealth and the lit floor are still in force here, so the disguise is seen to replace a name
    // that would otherwise show.
    world.disguiseName = "勇者";
    enemy->GetStatus().stateFlags |= ActorDisguised;
    EXPECT_STREQ(enemy->GetName(), "勇者") << "a disguise shows the player character's name";
}

TEST_F(ActorObject, SidesAndReplacedParts) {
    auto player = Make(0, eActorCategory::Player);
    auto partner = Make(0, eActorCategory::Friend);
    auto enemy = Make(3, eActorCategory::Enemy);
    auto boss = Make(66, eActorCategory::Boss);
    auto neutral = Make(3, eActorCategory::NonPlayer);
    EXPECT_TRUE(player->IsSameSide(*partner));
    EXPECT_TRUE(enemy->IsSameSide(*boss));
    EXPECT_FALSE(player->IsSameSide(*enemy));
    // A neutral actor has no side, so the comparison is false even with itself.
    EXPECT_FALSE(neutral->IsSameSide(*neutral));
    // Scapegoat takes the enemy out of its side, so the boss that counted as an ally a moment ago
    // no longer does.
    enemy->GetConditions().SetCondition(C::Scapegoat, -1);
    EXPECT_FALSE(enemy->IsSameSide(*boss));

    // Parts retired earlier are freed first, so the count of 1 below is the behaviour replaced by
    // this type change.
    FreeRetiredActorParts();
    const IActorBehavior* before = enemy->GetBehavior();
    enemy->ChangeType(31, false);
    EXPECT_NE(enemy->GetBehavior(), before);
    EXPECT_EQ(CountRetiredActorParts(), 1) << "the old behaviour object waits for the queue";
    EXPECT_EQ(enemy->GetStatus().texture, 12);
    EXPECT_EQ(enemy->GetStatus().hitPoints, enemy->GetStatus().maxHitPoints);
    enemy->SetCategory(eActorCategory::Enemy);
    EXPECT_EQ(CountRetiredActorParts(), 1) << "the same category keeps its controller";
    FreeRetiredActorParts();
}

TEST_F(ActorObject, MetamorphosisTakesOnTheNewTypeAtOnce) {
    auto enemy = Make(3, eActorCategory::Enemy, 4);
    enemy->SetActionPoints(150);
    Give(*enemy, eItemCategory::Food);
    // Level 120 is cut to 99. The 150 action points and the food given above are gone afterwards,
    // and the hit points are filled to the new maximum.
    enemy->Metamorphose(5, 120, 66);
    EXPECT_EQ(enemy->GetStatus().type, 66);
    EXPECT_EQ(enemy->GetStatus().rank, 0) << "an enemy keeps to its type's records";
    EXPECT_EQ(enemy->GetStatus().level, 99);
    EXPECT_EQ(enemy->GetStatus().texture, 13);
    EXPECT_EQ(enemy->GetActionPoints(), 0);
    EXPECT_TRUE(enemy->Inventory().Items().empty());
    EXPECT_EQ(enemy->GetStatus().hitPoints, enemy->GetStatus().maxHitPoints);
}

TEST_F(ActorObject, CarriedCallsRunAndCategoriesAreCollected) {
    auto player = Make(0, eActorCategory::Player);
    struct Count : Delegator {
        explicit Count(int& n) : n_(n) {}
        void Run() override { ++n_; }
        int& n_;
    };
    int runs = 0;
    DelayedMessage message;
    message.kind = MessageDeferredCall;
    // The message owns the call. Handling it runs the call once and leaves the pointer empty, so
    // the same message can't run it a second time.
    message.call = std::make_unique<Count>(runs);
    EXPECT_TRUE(player->HandleMessage(message));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(message.call, nullptr);

    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    Give(*player, eItemCategory::Weapon);
    Give(*player, eItemCategory::Food);
    player->EquipWeapon(&weapon, true);
    std::vector<IItemImpl*> found;
    // The mask has one bit per category, and the result tells whether something matched: no item
    // given here answers to bit 2, so the second search returns false.
    EXPECT_TRUE(player->CollectInventoryByCategory(found, 1u << 0));
    EXPECT_EQ(found.size(), 1u) << "the worn weapon is left out";
    EXPECT_FALSE(player->CollectInventoryByCategory(found, 1u << 2));
}

TEST_F(ActorObject, OnlyThePlayerTalks) {
    class Talker : public IActorController {
    public:
        bool TalkToActor(CActor& other) override {
            partners.push_back(&other);
            return true;
        }
        std::vector<CActor*> partners;
    };
    auto player = Make(0, eActorCategory::Player);
    auto partner = Make(0, eActorCategory::Friend);
    auto neutral = Make(3, eActorCategory::NonPlayer);
    auto talker = std::make_unique<Talker>();
    // The reference is taken before the move empties the pointer; the actor then owns the
    // controller and keeps it alive for the checks at the end.
    Talker& said = *talker;
    player->ReplaceController(std::move(talker));
    EXPECT_TRUE(player->TryTalk(*neutral));
    auto theirs = std::make_unique<Talker>();
    Talker& unsaid = *theirs;
    partner->ReplaceController(std::move(theirs));
    // The partner's controller would answer true, so false means that TryTalk refused without
    // asking it, as the empty list confirms.
    EXPECT_FALSE(partner->TryTalk(*neutral));
    EXPECT_EQ(said.partners, (std::vector<CActor*>{neutral.get()}));
    EXPECT_TRUE(unsaid.partners.empty());
    // The two controllers that the actors started with were retired by the replacements and are
    // freed here.
    FreeRetiredActorParts();
}

}  // namespace
