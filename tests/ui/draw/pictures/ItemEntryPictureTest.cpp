// The item rows and a choice box drawn for real: catalogue items of the built data set through the
// engine's renderer on the offscreen canvas, with the built window skin and fonts. The pictures go
// to "ui-pictures/item_rows.png" and "ui-pictures/choice_box.png" in the working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "item/equipment/Equipment.h"
#include "script/enums/ItemEnums.h"
#include "support/BuiltDataPicture.h"
#include "support/ItemFixtures.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/TextureCache.h"
#include "text/GameFonts.h"
#include "ui/draw/ItemEntry.h"
#include "ui/menu/ChoiceBox.h"

using namespace graphics_test;
using Talos::FileArchiver::MakeMemberCode;

namespace {

constexpr int kOutlined = 1;  // FontTexType: the outlined faces
constexpr std::uint32_t kBackground = 0xFF1C2430u;

class ItemEntryPicture : public BuiltDataPicture {
protected:
    void SetUp() override {
        BuiltDataPicture::SetUp();
        if (IsSkipped()) {
            return;
        }
        world.SetUp();
        ASSERT_TRUE(fonts.Load(kOutlined, maker.get(), sink.get())) << fonts.GetError();
        menus = std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "menu_dungeon.cat"), false);
        skin = menus->Acquire(0);
        ASSERT_NE(skin, nullptr);
    }
    void TearDown() override {
        if (menus != nullptr) {
            menus->Release(0);
        }
        menus.reset();
        fonts.Release();
        world.TearDown();
        BuiltDataPicture::TearDown();
    }

    EmbeddedItemWorld world;
    GameFonts fonts;
    std::unique_ptr<TextureCache> menus;
    TextureCacheEntry* skin = nullptr;
};

TEST_F(ItemEntryPicture, RowsShowIconsMarksLevelsPricesAndNamesInTheirColours) {
    FakeOwner owner;
    auto& sword = dynamic_cast<CEquipmentImpl&>(world.Make(eItemCategory::Weapon, 0));
    sword.Identify();
    sword.AddLevel(12);
    ASSERT_NE(owner.bag.AddItem(&sword), nullptr);
    sword.Equip();
    IItemImpl& shield = world.Make(eItemCategory::Shield, 0);
    shield.SetFlags(ItemFlag::Unidentified | ItemFlag::Cursed);
    IItemImpl& drug = world.Make(eItemCategory::Drug, 0);
    drug.SetFlags(ItemFlag::ForSale | ItemFlag::Cursed | ItemFlag::Protected);
    IItemImpl& food = world.Make(eItemCategory::Food, 14);
    food.SetFlags(ItemFlag::Frozen);
    auto& masterwork = dynamic_cast<CEquipmentImpl&>(world.Make(eItemCategory::Shield, 1));
    masterwork.Identify();
    masterwork.AddLevel(100);
    IItemImpl& orb = world.Make(eItemCategory::Orb, 200);
    const IItemImpl* rows[] = {&sword, &shield, &drug, &food, &masterwork, &orb};

    ItemRecord record;
    record.category = eItemCategory::Weapon;
    record.flags = ItemRecord::kInUse | ItemFlag::Cursed;
    record.level = 7;
    record.correction = 3;

    ASSERT_NE(skin->TryGetTexture(0), nullptr);
    const Talos::Graphics::IDeviceTexture& texture = *skin->TryGetTexture(0);
    const ItemEntryCanvas canvas{*sink, texture, {fonts.Get(), GameFonts::kCount}};
    BeginFrame(kBackground);
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        DrawItemEntry(rows[row], canvas, &owner, 40, 40 + 54.0f * row, Talos::Graphics::kWhite);
    }
    DrawEquipSlotEntry(&orb, canvas, 640, 40, Talos::Graphics::kWhite, true, "装備中");
    DrawItemRecordIcon(record, *sink, texture, 640, 94, Talos::Graphics::kWhite);
    DrawItemRecordName(record, fonts.Get()[1], 725, 97, Talos::Graphics::kWhite, 2);
    EndFrame();

    SavePicture("ui-pictures", "item_rows.png");
    const Pixels picture = Canvas();
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        // Each row's icon disc at its centre, and its name beside it.
        EXPECT_FALSE(Near(picture.At(40 + 50, 40 + 54 * row + 27), kBackground, 16)) << "icon of row " << row;
    }
    // The unpaid drug's price ends at the row's x + 508.
    int ink = 0;
    for (int x = 40 + 470; x < 40 + 520; ++x) {
        for (int y = 40 + 108 + 32; y < 40 + 108 + 48; ++y) {
            ink += Near(picture.At(x, y), kBackground, 24) ? 0 : 1;
        }
    }
    EXPECT_GT(ink, 20);
}

// Three choices with the cursor on the second: its row white and pulsing, the others dimmed.
TEST_F(ItemEntryPicture, AChoiceBoxLightsTheCursorsRowAndDimsTheOthers) {
    ChoiceBox box;
    box.SetImage(skin);
    box.Clear();
    for (const char* choice : {"はい", "いいえ", "あとで"}) {
        box.AddChoice(choice);
    }
    box.SetCursor(1);
    box.Tick(0.25f);
    BeginFrame(kBackground);
    box.Draw(*sink, fonts.Get()[0]);
    EndFrame();

    SavePicture("ui-pictures", "choice_box.png");
    const Pixels picture = Canvas();
    // Beside the text, inside each row's frame: the cursor's row is brighter than the dimmed ones.
    const auto brightness = [&](int k) {
        const std::uint32_t argb = picture.At(640 - 300, static_cast<int>(box.RowTop(k)) + 47);
        return (argb >> 16 & 0xFF) + (argb >> 8 & 0xFF) + (argb & 0xFF);
    };
    EXPECT_GT(brightness(1), brightness(0) + 60);
    EXPECT_GT(brightness(1), brightness(2) + 60);
}

}  // namespace
