// The item sections in both saves: the warehouse at the end of the progress save, the dungeon
// items before the objects and the map in the suspend save.
#include <gtest/gtest.h>

#include <filesystem>

#include "dungeon/DungeonStatistics.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/DungeonItemManager.h"
#include "persist/SaveFile.h"
#include "persist/Saves.h"
#include "persist/Serializer.h"
#include "persist/SuspendGuard.h"
#include "platform/UserKeyStore.h"
#include "script/enums/ItemEnums.h"
#include "support/ItemFixtures.h"
#include "support/MapFakes.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"
#include "talos/IO/Path.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a save folder of its own. The order of the members matters: base and config use
// the path of folder, keys is made once the configuration path points into it, and context refers
// to keys. Destruction runs in reverse, so the folder goes last of these.
class ItemSaves : public ItemWorld {
protected:
    // Comparing serialized bytes covers whatever the section writes, with no need for an equality
    // operator on its items.
    std::vector<std::uint8_t> Bytes(const SerializeObject& section) {
        Serializer out;
        section.Serialize(out);
        return out.Data();
    }

    TempDirectory folder;
    ScopedBaseDirectory base{folder.Path()};
    ScopedEnvironment config{"XDG_CONFIG_HOME", (folder.Path() / "config").string()};
    std::unique_ptr<platform::IUserKeyStore> keys = platform::CreateUserKeyStore(kUserKeyStoreFile);
    SaveContext context{progress, random, *keys};
};

TEST_F(ItemSaves, TheProgressSaveKeepsTheWarehouseAndAnEarlierOneLoadsItEmpty) {
    Storage().AddItem(&Make(eItemCategory::Drug, 2));
    Storage().AddItem(&Make(eItemCategory::Weapon, 1));
    const std::vector<std::uint8_t> stored = Bytes(Storage());
    ASSERT_TRUE(WriteProgressSave(context, &Storage()));
    // Cleared so that what is compared below can come only from the file.
    Storage().Clear();
    ASSERT_EQ(ReadProgressSave(context, &Storage(), nullptr), ProgressSaveRead::kRead);
    EXPECT_EQ(Bytes(Storage()), stored);

    const fs::path earlier = fs::path(std::getenv("FESTA_TEST_FIXTURES")) / "saves" / "progress.sav";
    std::string path;
    ASSERT_TRUE(BuildSavePath(path, kProgressSavePattern));
    // This replaces the save just written. The warehouse still holds two items at this point, so
    // the empty list below shows that loading removes them.
    fs::copy_file(earlier, Talos::IO::GetFullPath(path), fs::copy_options::overwrite_existing);
    ASSERT_EQ(ReadProgressSave(context, &Storage(), nullptr), ProgressSaveRead::kRead);
    EXPECT_TRUE(Storage().Entries().empty()) << "a save without the section has an empty warehouse";
}

TEST_F(ItemSaves, TheSuspendSaveCarriesTheItemsAndRefusesABodyOfAnEarlierBuild) {
    DungeonStatistics statistics;
    statistics.turn_count = 12;
    MapParts parts;
    parts.Layout("%%%%\n%..%\n%%%%\n");
    parts.Item({1, 1});
    Dungeon().ForgetKinds();
    IItemImpl& pending = Make(eItemCategory::Drug, 3);
    // The drug is set aside and the card gets no place, so they part ways after loading: the drug
    // counts as pending, the card is purged.
    Dungeon().SetAside(pending, 4);
    Make(eItemCategory::Card, 1);
    const std::vector<std::uint8_t> items = Bytes(Dungeon());
    // The callback purges items that lie nowhere. It has to wait for the map, since the items are
    // read before it.
    const SuspendSections sections{&statistics, &Dungeon(), &parts.objects, &parts.map,
                                   [this] { Dungeon().PurgeOrphans(); }};
    ASSERT_TRUE(WriteSuspendSave(context, sections));

    Deserializer body;
    ASSERT_TRUE(ReadSuspendSave(context, body));
    ASSERT_TRUE(ReadSuspendSections(body, sections));
    EXPECT_EQ(Dungeon().Items().size(), 1u) << "the card lay nowhere and was purged after the map";
    EXPECT_EQ(Dungeon().PendingCount(), 1u);
    EXPECT_TRUE(Dungeon().Identification().HasTable());

    // The same run written without the item section, as an earlier build did.
    ASSERT_TRUE(WriteSuspendSave(context, {&statistics, nullptr, &parts.objects, &parts.map, {}}));
    // The save itself still opens; the refusal comes only when its sections are read against a set
    // that expects items.
    ASSERT_TRUE(ReadSuspendSave(context, body));
    EXPECT_FALSE(ReadSuspendSections(body, sections));
}

}  // namespace
