/*
 * Checks the floor object that shows one dungeon item: the frame it picks, the quads it draws, how
 * it saves its content and what the map services say about it. Lay makes an item in the dungeon's
 * list, attaches it to a new object and puts that on a cell; the sprite sink then records what is
 * drawn. Object and list depend on each other: clearing the list empties the object, and deleting
 * the object removes its item from the list.
 */
#include "item/model/FloorItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemMapServices.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"
#include "support/CatalogueFixtures.h"
#include "support/FakeDrawing.h"
#include "support/ItemFixtures.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/TextureCache.h"

namespace {

using Talos::FileArchiver::MakeMemberCode;

TEST(GetItemFrame, EveryCategoryFindsItsFrameInsideTheAtlas) {
    struct Case {
        int category;
        int kind;
        int frame;
    };
    // Some kinds leave their category's usual frame, as amulet 38 does next to 37. Trap 24 has
    // frame 24 + 18 = 42, while the stair trap shares frame 14 with the stairs.
    const Case cases[] = {
        {eItemCategory::Weapon, 7, 0},
        {eItemCategory::Amulet, 37, 2},
        {eItemCategory::Amulet, 38, 13},
        {eItemCategory::Food, eFoodType::WonderCandy, 11},
        {eItemCategory::Orb, 189, 12},
        {eItemCategory::Other, eOtherType::EndowedMoney, 10},
        {eItemCategory::Other, eOtherType::SurpriseBall, 17},
        {eItemCategory::Other, eOtherType::Mimic, 9},
        {eItemCategory::Trap, 24, 42},
        {eItemCategory::Trap, eTrapType::Stair, 14},
        {eItemCategory::Power, 1, 16},
        {eItemCategory::Newspaper, 0, 14},
        {eItemCategory::Stair, 2, 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetItemFrame(c.category, c.kind), c.frame) << c.category << "/" << c.kind;
    }
}

class FloorItems : public ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        // A skip in the base set-up does not end this function, so it has to return by itself
        // before it builds the cache.
        if (IsSkipped()) {
            return;
        }
        // The image names come back as the texture of each drawn quad, which lets a test tell the
        // sheets apart.
        set = std::make_unique<ResourceSetFixture>(std::vector<packer::ArchiveEntry>{
            {"object_item.cat", FakeGroupedCatalogue({{"atlas", "stairs", "return", "reverse"}})}});
        cache = std::make_unique<Talos::Graphics::TextureCache>(maker, MakeMemberCode(3, "object_item.cat"),
                                                                true);
        images = cache->Acquire(0);
        ASSERT_NE(images, nullptr);
    }
    // The order matters: the objects point into the cache, and their items must leave the dungeon
    // before the base fixture ends it. The archives go after the cache that was built on them.
    void TearDown() override {
        objects.clear();
        cache.reset();
        set.reset();
        ItemWorld::TearDown();
    }
    CItem& Lay(int category, int kind, TaPoint cell = {2, 3}) {
        // The callback reads the flag when it is called, so a test can change it after the object
        // is laid.
        auto object =
            std::make_unique<CItem>(FloorItemPlace{nullptr, nullptr, images, [this] { return trips; }});
        object->AttachImpl(&Make(category, kind));
        object->SetUp();
        object->MoveTo(cell);
        objects.push_back(std::move(object));
        // The vector holds pointers, so this reference stays good when later objects make it grow.
        return *objects.back();
    }

    std::unique_ptr<ResourceSetFixture> set;
    FakeTextureMaker maker;
    std::unique_ptr<Talos::Graphics::TextureCache> cache;
    Talos::Graphics::TextureCacheEntry* images = nullptr;
    RecordingSpriteSink sprites;
    std::vector<std::unique_ptr<CItem>> objects;
    bool trips = false;
    const float origin[2] = {0, 0};
};

TEST_F(FloorItems, ItemsDrawTheirAtlasCellAtTheirScaleAndLift) {
    Lay(eItemCategory::Weapon, 0).DrawOverlay(sprites, origin);
    Lay(eItemCategory::Trap, 3).DrawOverlay(sprites, origin);
    Lay(eItemCategory::Drug, 0).DrawOverlay(sprites, origin);
    ASSERT_EQ(sprites.quads.size(), 3u);
    const DrawnQuad& weapon = sprites.quads[0];
    EXPECT_EQ(weapon.texture, "atlas");
    EXPECT_FLOAT_EQ(weapon.destination.right - weapon.destination.left, 100) << "128 at 0.78125";
    // The cell is in row 3, counted from 0, whose lower edge lies at 4 * 100 = 400.
    EXPECT_FLOAT_EQ(weapon.destination.bottom, 400) << "standing on the cell's floor";
    const DrawnQuad& trap = sprites.quads[1];
    EXPECT_FLOAT_EQ(trap.destination.right - trap.destination.left, 128) << "traps at full size";
    // The atlas has eight cells in a row: 20 = 2 * 8 + 4, hence the third row and the fifth
    // column.
    EXPECT_FLOAT_EQ(trap.source.left, 128 * 4) << "frame 21 in cell 20";
    EXPECT_FLOAT_EQ(trap.source.top, 128 * 2);
    EXPECT_FLOAT_EQ(sprites.quads[2].destination.bottom, 400 - 16) << "drugs stand 16 pixels higher";
    EXPECT_TRUE(sprites.IsReset());

    sprites.quads.clear();
    trips = true;
    objects[0]->DrawOverlay(sprites, origin);
    // The weapon's own frame is 0; frame 14 = 8 + 6 shows that the flag overrides it at draw time.
    EXPECT_FLOAT_EQ(sprites.quads[0].source.left, 128 * 6) << "frame 14 while the player trips";
}

TEST_F(FloorItems, StairsLoopThroughSixteenFramesOfTheirOwnSheet) {
    CItem& stairs = Lay(eItemCategory::Stair, eStairType::Return);
    EXPECT_TRUE(stairs.IsStairs());
    // This time falls into frame 8 of the loop, the first one past a row of eight.
    stairs.Update(0.42f);
    stairs.Draw(sprites, origin);
    stairs.DrawOverlay(sprites, origin);
    // Quads 0 and 1 come from Draw, 2 and 3 from DrawOverlay; the second of each pair is the glow.
    ASSERT_EQ(sprites.quads.size(), 4u) << "each pass draws twice: blended and glowing";
    const DrawnQuad& tall = sprites.quads[0];
    EXPECT_EQ(tall.texture, "return");
    EXPECT_FLOAT_EQ(tall.source.left, 0) << "frame 8 starts the second row";
    EXPECT_FLOAT_EQ(tall.source.top, 256 + 256);
    EXPECT_FLOAT_EQ(tall.destination.bottom - tall.destination.top, 200);
    EXPECT_FLOAT_EQ(sprites.quads[1].color.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(sprites.quads[2].destination.bottom - sprites.quads[2].destination.top, 100);

    // One step spans many loops, so the timer has to wrap by the remainder and not by a single
    // period.
    stairs.Update(100.3f);
    EXPECT_GE(stairs.AnimationTimer(), 0);
    EXPECT_LT(stairs.AnimationTimer(), CItem::kStairPeriod);
    EXPECT_EQ(Lay(eItemCategory::Trap, eTrapType::Stair).IsStairs(), true);
}

TEST_F(FloorItems, TheObjectSavesItsContentBySerialNumber) {
    CItem& lying = Lay(eItemCategory::Drug, 4);
    Serializer items;
    Dungeon().Serialize(items);
    Serializer object;
    lying.Serialize(object);

    CItem twice(FloorItemPlace{nullptr, nullptr, images, nullptr});
    Deserializer taken(object.Data());
    // Naming an item that another object already holds is no read error; the object just stays
    // empty.
    ASSERT_TRUE(twice.Deserialize(taken));
    EXPECT_EQ(twice.Content(), nullptr) << "the item still lies in the first object";

    // A load reads the items anew first; then the object finds its item by number.
    Deserializer itemsIn(items.Data());
    itemsIn.SetVersion(3);
    ASSERT_TRUE(Dungeon().Deserialize(itemsIn));
    EXPECT_EQ(lying.Content(), nullptr) << "clearing the items took the content away";
    CItem restored(FloorItemPlace{nullptr, nullptr, images, nullptr});
    Deserializer in(object.Data());
    ASSERT_TRUE(restored.Deserialize(in));
    ASSERT_NE(restored.Content(), nullptr);
    // Finding the item also makes this object its owner, so the link holds in both directions.
    EXPECT_EQ(restored.Content()->Owner(), &restored);
    EXPECT_EQ(restored.Content()->Kind(), 4);

    std::vector<std::uint8_t> empty = object.Data();
    // The serial number is the last field of the object's data; all bits set means that it holds
    // no item.
    std::fill(empty.end() - 4, empty.end(), 0xFF);
    CItem nothing(FloorItemPlace{});
    Deserializer none(empty);
    ASSERT_TRUE(nothing.Deserialize(none));
    EXPECT_EQ(nothing.Content(), nullptr);
    EXPECT_STREQ(nothing.GetName(), "");
    // Without content and without images, drawing and updating must both do nothing.
    nothing.DrawOverlay(sprites, origin);
    nothing.Update(1);
    EXPECT_TRUE(sprites.quads.empty());
}

TEST_F(FloorItems, TheMapSeesTheContentAndDeletingTheObjectRemovesIt) {
    CItem& ware = Lay(eItemCategory::Drug, 1);
    ware.Content()->SetForSale();
    const ItemMapServices answers;
    ASSERT_EQ(answers.ContentOf(ware), ware.Content());
    EXPECT_TRUE(answers.IsForSale(*ware.Content()));
    EXPECT_EQ(answers.BuyPrice(*ware.Content()), ware.Content()->GetBuyPrice());
    // This destroys the object behind the reference above, so only the dungeon's list may be
    // looked at afterwards.
    objects.clear();
    EXPECT_TRUE(Dungeon().Items().empty());
}

}  // namespace
