// Sticking paper tags on the floor: a sheet becomes the tag's feature, the pad keeps the rest, and
// stairs, a feature already there or a remedy tag that acts on its holder keep the floor bare.
#include <gtest/gtest.h>

#include <memory>

#include "ItemActionFixture.h"
#include "SheetTag.h"
#include "item/model/DungeonItemManager.h"
#include "landform/Landform.h"
#include "landform/LandformFactory.h"
#include "landform/LandformTable.h"
#include "map/DungeonMap.h"
#include "rules/action/item/PutTagAction.h"
#include "rules/landforms/LandformActions.h"
#include "rules/landforms/LandformKinds.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/Utf8.h"

namespace {

// Adds working terrain to the item fixture. Landform classes are registered globally and the place
// they act on is a member here, so both have to be withdrawn after each test.
class StickingTags : public ItemActionTest {
protected:
    // The stuck tags become real terrain features.
    void SetUp() override {
        ItemActionTest::SetUp();
        // A fatal failure or a skip in the base set-up only leaves that function. Without this
        // check the lines below would go on with a map that may not exist.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        RegisterLandformBehaviours();
        place.map = map.get();
        place.random = &mapRandom;
        // Reactions of the features are wrapped as actions and join the test's queue, so PlayQueue
        // plays them along with the tag.
        place.queueReaction = QueueReactionsAsActions([this](CAction* action) { queue.Push(action); });
        classes.landformPlace = &place;
    }
    void TearDown() override {
        // The order counts: queued actions may still need the registered classes, so they go
        // first. Registering null then clears each kind for the next test.
        queue.Clear();
        for (int kind = 0; kind < kLandformKindCount; ++kind) {
            RegisterLandformClass(kind, nullptr);
        }
        // The place stays reachable while the base fixture takes the map down, and the pointer is
        // cleared only after that.
        BattleTest::TearDown();
        classes.landformPlace = nullptr;
    }
    // Makes a pad in the player's bag with a chosen number of sheets, replacing the default of 3.
    SheetTag& Tag(int kind, int sheets) {
        auto* tag = static_cast<SheetTag*>(Dungeon().Adopt(std::make_unique<SheetTag>()));
        EXPECT_TRUE(tag->SetKind(kind, eItemCategory::Tag));
        tag->sheets = sheets;
        player->Inventory().AddItem(tag);
        return *tag;
    }
    // Expects the push to succeed even when the floor refuses the tag, because the refusal line is
    // part of the playback.
    void Stick(IItemImpl& tag) {
        ASSERT_TRUE(queue.Push(new CPutTagAction(player, &tag, nullptr)));
        PlayQueue(0.05f);
    }
    IGameObj* FeatureAt(TaPoint cell) {
        return map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Landform);
    }
    // Counts lines, not occurrences: a line that contains the text twice adds 1.
    int Count(std::u8string_view part) {
        int found = 0;
        for (const std::string& line : BacklogLines()) {
            found += line.find(Utf8(part)) != std::string::npos ? 1 : 0;
        }
        return found;
    }

    LandformPlace place;
};

TEST_F(StickingTags, OneSheetBecomesTheFeatureAndThePadKeepsTheRest) {
    SheetTag& pad = Tag(eTagType::FreezeTag, 3);
    Stick(pad);
    ASSERT_NE(FeatureAt({1, 1}), nullptr);
    // One of three sheets was used, and a pad with sheets left is not deleted.
    EXPECT_EQ(pad.sheets, 2);
    EXPECT_EQ(pad.Location(), ItemLocation::Bag);
    EXPECT_EQ(Count(u8"を地面に貼りつけた"), 1);

    Stick(pad);
    EXPECT_EQ(Count(u8"ここには貼ることができない！"), 1) << "a feature is already there";
    EXPECT_EQ(pad.sheets, 2);
}

TEST_F(StickingTags, StairsRefuseATagAndAnActingRemedyTagIsSpentOnItsHolder) {
    IItemImpl& stairs = ItemWorld::Make(eItemCategory::Stair, 0);
    ASSERT_NE(map->PlaceItem({1, 1}, &stairs, 0), nullptr);
    // A single sheet makes the check sharp: if the refusal used it up, the pad would be spent and
    // the dungeon would no longer own it.
    SheetTag& pad = Tag(eTagType::FreezeTag, 1);
    Stick(pad);
    EXPECT_EQ(Count(u8"ここには貼ることができない！"), 1);
    EXPECT_TRUE(Dungeon().Owns(pad));

    // Takes the player off the stairs, so that they cannot be what keeps the next tag from
    // sticking.
    player->MoveTo({2, 1});
    map->PutObject(*player, 2, 1);
    SheetTag& remedy = Tag(eTagType::UniversalRemedyTag, 1);
    // Makes Activate answer true, which counts as the tag having done its work; its sheet is used
    // up without a feature appearing.
    remedy.acts = true;
    int offers = 0;
    remedy.offersSeen = &offers;
    Stick(remedy);  // the spent pad is deleted
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(FeatureAt({2, 1}), nullptr) << "it acted instead of being stuck";
    EXPECT_FALSE(Dungeon().Owns(remedy));
}

TEST_F(StickingTags, AFrozenOrCursedTagStaysInTheBag) {
    SheetTag& frozen = Tag(eTagType::FreezeTag, 2);
    frozen.SetFlags(ItemFlag::Frozen);
    Stick(frozen);
    SheetTag& cursed = Tag(eTagType::FreezeTag, 2);
    cursed.SetFlags(ItemFlag::Cursed);
    Stick(cursed);
    EXPECT_EQ(Count(u8"は凍っていて貼ることができない！"), 1);
    EXPECT_EQ(Count(u8"は呪われていて貼ることができない！"), 1);
    // Both pads began with 2 sheets, so a sum of 4 shows that neither refusal used one.
    EXPECT_EQ(frozen.sheets + cursed.sheets, 4);
    EXPECT_EQ(FeatureAt({1, 1}), nullptr);
}

}  // namespace
