// Putting equipment on and taking it off as the player sees it: the slot changes when the
// presentation reaches it, curses and frost refuse with their lines and change nothing.
#include <gtest/gtest.h>

#include "ItemActionFixture.h"
#include "map/EventRecord.h"
#include "rules/action/item/EquipAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

// Works on the player the base fixture places, with a bag filled item by item by each test.
class Equipping : public ItemActionTest {
protected:
    // Pushes the action, plays it and answers the newest line.
    std::string Equip(IItemImpl& item) {
        // Push is expected to answer true for refusals as well, since these also run as a
        // presentation that ends in a line.
        EXPECT_TRUE(queue.Push(new CEquipAction(player, &item)));
        PlayQueue(0.05f);
        const std::vector<std::string> lines = BacklogLines();
        return lines.empty() ? std::string() : lines.front();
    }
};

TEST_F(Equipping, AWeaponGoesOnWhenThePresentationReachesItAndComesOffAgain) {
    IItemImpl& sword = Carried(eItemCategory::Weapon, 2);
    // Pushed by hand instead of through Equip, so that the slot can be looked at between the push
    // and the playback.
    ASSERT_TRUE(queue.Push(new CEquipAction(player, &sword)));
    EXPECT_EQ(player->Weapon(), nullptr) << "nothing changes before the picture";
    PlayQueue(0.05f);
    EXPECT_EQ(player->Weapon(), &sword);
    EXPECT_TRUE(sword.HasFlag(ItemFlag::Equipped));
    ASSERT_FALSE(BacklogLines().empty());
    EXPECT_NE(BacklogLines().front().find(Utf8(u8"を装備した")), std::string::npos);

    // The same action works as a switch: used on a piece already worn, it takes that piece off.
    EXPECT_NE(Equip(sword).find(Utf8(u8"をはずした")), std::string::npos);
    EXPECT_EQ(player->Weapon(), nullptr);
    EXPECT_FALSE(sword.HasFlag(ItemFlag::Equipped));
}

TEST_F(Equipping, CursesAndFrostRefuseAndLeaveTheSlotsAsTheyWere) {
    IItemImpl& cursed = Carried(eItemCategory::Weapon, 2, ItemFlag::Cursed);
    // A curse does not stop a weapon from going on; it only keeps it from coming off, which the
    // next call tries.
    Equip(cursed);
    ASSERT_EQ(player->Weapon(), &cursed);
    EXPECT_NE(Equip(cursed).find(Utf8(u8"呪われていてはずせない")), std::string::npos);
    EXPECT_EQ(player->Weapon(), &cursed);
    // Changing weapons would first have to free the slot. The cursed one holds it, so this
    // uncursed weapon is not put on either.
    IItemImpl& other = Carried(eItemCategory::Weapon, 0);
    Equip(other);
    EXPECT_EQ(player->Weapon(), &cursed) << "a cursed piece does not come off for another";

    IItemImpl& worn = Carried(eItemCategory::Amulet, eAmuletType::WindlowAmulet5);
    Equip(worn);
    ASSERT_EQ(player->Amulet(), &worn);
    // The amulet already worn carries no curse and could come off. It has to stay on all the same,
    // so a frozen newcomer must be refused before the old piece is removed.
    IItemImpl& frozen = Carried(eItemCategory::Amulet, eAmuletType::WindlowAmulet4, ItemFlag::Frozen);
    EXPECT_NE(Equip(frozen).find(Utf8(u8"凍っていて装備できない")), std::string::npos);
    EXPECT_EQ(player->Amulet(), &worn);
    EXPECT_FALSE(frozen.HasFlag(ItemFlag::Equipped));

    // A drug has no slot to go into, so it is turned away with a line and without the equipped
    // flag.
    IItemImpl& drug = Carried(eItemCategory::Drug, 2);
    EXPECT_NE(Equip(drug).find(Utf8(u8"装備できない")), std::string::npos);
    EXPECT_FALSE(drug.HasFlag(ItemFlag::Equipped));
}

TEST_F(Equipping, ACursedShieldReplacesACleanOneAndIsIdentifiedWithTheTwoLineMessage) {
    IItemImpl& clean = Carried(eItemCategory::Shield, 0);
    Equip(clean);
    ASSERT_EQ(player->Shield(), &clean);
    // The worn shield is free to come off, so nothing stands in the way of this one. Putting it on
    // reveals the curse and clears the unidentified flag in the same step.
    IItemImpl& cursed = Carried(eItemCategory::Shield, 1, ItemFlag::Cursed | ItemFlag::Unidentified);
    const std::string line = Equip(cursed);
    EXPECT_EQ(player->Shield(), &cursed);
    EXPECT_FALSE(clean.HasFlag(ItemFlag::Equipped));
    EXPECT_FALSE(cursed.HasFlag(ItemFlag::Unidentified));
    EXPECT_NE(line.find(Utf8(u8"呪われていた")), std::string::npos) << line;
}

TEST_F(Equipping, TheActorsEquipEventLearnsThePieceEvenWhenItIsRefused) {
    // While this object lives, object events are only recorded and not carried out. It must
    // therefore exist before the first action is played.
    RecordedObjectEvents events;
    const std::vector<EventRecord>& pushed = events.pushed;
    // The actor needs an event registered for this mode; it is pushed anew for each attempt.
    player->SetEvent(eEventMode::EquipItem, std::make_unique<EventRecord>(0, eEventMode::EquipItem));
    Equip(Carried(eItemCategory::Shield, 3));
    Equip(Carried(eItemCategory::Weapon, 2, ItemFlag::Frozen));
    ASSERT_EQ(pushed.size(), 2u);
    // Argument A carries the item's category and argument B its kind, here shield kind 3.
    EXPECT_EQ(pushed[0].argumentA, eItemCategory::Shield);
    EXPECT_EQ(pushed[0].argumentB, 3);
    // The frozen weapon never reaches the slot, yet its attempt is reported like the successful
    // one.
    EXPECT_EQ(pushed[1].argumentA, eItemCategory::Weapon);
}

}  // namespace
