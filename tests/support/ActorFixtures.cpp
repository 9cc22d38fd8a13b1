/*
 * Supplies the doubles and the fixture that let actor rules run on a floor made of plain data.
 * SetSeals and SetStrength change equipment through its saved form: they write the bytes out, edit
 * them and read them back. ActorTest::SetUp loads a small Lua database into the shared
 * ActorDatabase and installs the TestWorld, and TearDown takes both away again. Actors are made in
 * two steps, ConstructActor and then SetUpActor, both in the fixture and in ActorClasses.
 */
#include "support/ActorFixtures.h"

#include <algorithm>
#include <set>

#include "actor/ActorDatabase.h"
#include "actor/ActorObjects.h"
#include "item/equipment/Equipment.h"
#include "item/model/ByteSpan.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"

// The attached seals go straight into the item's seal list, while the innate ones stay in this
// class and show only through CountEffectiveSeal.
SealedAmulet::SealedAmulet(std::vector<int> attached, std::vector<int> innate, int kind)
    : innate_(std::move(innate)) {
    SetKind(kind, eItemCategory::Amulet);
    MutableSeals().assign(attached.begin(), attached.end());
}

// The qualified call runs IItemImpl's version directly, after the capacity is in place, and passes
// over any override in CPlainItemImpl.
void SealedAmulet::RefreshSealCapacity() {
    SetSealCapacity(kMaxSealCapacity);
    IItemImpl::RefreshSealCapacity();
}

// Counts innate seals only, repeats included: innate {5, 5} gives 2 for seal 5, and an attached
// seal 5 adds nothing.
int SealedAmulet::CountEffectiveSeal(int seal) const {
    return static_cast<int>(std::count(innate_.begin(), innate_.end(), seal));
}

void SetSeals(IItemImpl& piece, const std::vector<int>& attached, const std::vector<int>& innate) {
    // The reference cast throws std::bad_cast when the item is not a CEquipmentImpl.
    auto& equipment = dynamic_cast<CEquipmentImpl&>(piece);
    std::vector<std::uint8_t> head(equipment.RecordSize());
    equipment.WriteRecord(head);
    std::vector<std::uint8_t> extra(equipment.GetExtraSize());
    equipment.WriteExtra(extra);
    // Keeping only the fixed head drops the old attached seals, so the new list starts at
    // kItemRecordHeadSize. Byte 9 holds their count, at most 255, and the field at 10 their
    // offset, or 0 for an empty list.
    std::vector<std::uint8_t> record(head.begin(), head.begin() + kItemRecordHeadSize);
    record[9] = static_cast<std::uint8_t>(attached.size());
    PutU16(record, 10, attached.empty() ? 0 : static_cast<std::uint16_t>(kItemRecordHeadSize));
    for (int seal : attached) {
        // Seals are stored low byte first: 300 (0x012C) becomes 0x2C, 0x01.
        record.push_back(static_cast<std::uint8_t>(seal));
        record.push_back(static_cast<std::uint8_t>(seal >> 8));
    }
    // Cutting to 8 bytes removes the old innate seals, and the new ones follow at offset 8. Two
    // seals therefore give 12 bytes, with 8 in the field at 4 and 2 in the field at 6.
    extra.resize(8);
    PutU16(extra, 4, innate.empty() ? 0 : 8);
    PutU16(extra, 6, static_cast<std::uint16_t>(innate.size()));
    for (int seal : innate) {
        extra.push_back(static_cast<std::uint8_t>(seal));
        extra.push_back(static_cast<std::uint8_t>(seal >> 8));
    }
    // Taken before the reads and put back after them, so the piece keeps its identity and its
    // holder whatever the reads do to these values.
    const std::int32_t serial = equipment.SerialId();
    const ItemLocation location = equipment.Location();
    ItemHolder* const owner = equipment.Owner();
    ASSERT_TRUE(equipment.ReadRecord(record));
    ASSERT_TRUE(equipment.ReadExtra(extra));
    equipment.SetSerialId(serial);
    equipment.SetPlace(location, owner);
}

// Only bytes 2 and 3 of the extra data change; the rest is read back as it was written. Each value
// is cut to one byte, so a correction of -1 is stored as 255.
void SetStrength(IItemImpl& piece, int base, int correction) {
    auto& equipment = dynamic_cast<CEquipmentImpl&>(piece);
    std::vector<std::uint8_t> extra(equipment.GetExtraSize());
    equipment.WriteExtra(extra);
    extra[2] = static_cast<std::uint8_t>(correction);
    extra[3] = static_cast<std::uint8_t>(base);
    ASSERT_TRUE(equipment.ReadExtra(extra));
}

CActor* TestWorld::ActorAt(TaPoint cell) const {
    for (CActor* actor : actors) {
        if (actor->GetCellPosition() == cell) {
            return actor;
        }
    }
    return nullptr;
}

// The bag must answer with the very item passed in; a refusal or another item in its place fails
// the test, though the reference is still returned.
IItemImpl& ActorTest::Give(CActor& actor, int category, int kind) {
    IItemImpl& item = ItemWorld::Make(category, kind);
    EXPECT_EQ(actor.Inventory().AddItem(&item), &item);
    return item;
}

IItemImpl& ActorTest::GiveAmulet(CActor& actor, std::vector<int> attached, std::vector<int> innate) {
    // Held by pointer, so the returned reference and the bag's entry stay valid when the vector
    // grows.
    amulets.push_back(std::make_unique<SealedAmulet>(std::move(attached), std::move(innate)));
    EXPECT_EQ(actor.Inventory().AddItem(amulets.back().get()), amulets.back().get());
    return *amulets.back();
}

// Refills the group's pointer list on each call, which is why refs_ is mutable. The pointers lead
// into the rows of dropTables, so a test that changes those rows must fetch the table again; a
// group without a table gives null.
const ItemRowRefs* TestWorld::GetFloorDropTable(int group) const {
    const auto found = dropTables.find(group);
    if (found == dropTables.end()) {
        return nullptr;
    }
    ItemRowRefs& rows = refs_[group];
    rows.clear();
    for (const ItemSpawnRow& row : found->second) {
        rows.push_back(&row);
    }
    return &rows;
}

// Searches in map order, by x and then y: with the kind free at (3, 1) and (2, 5), it finds (2,
// 5). The output cell is left untouched when nothing is found.
bool TestWorld::FindFreeLandform(int kind, TaPoint& cell) const {
    for (const auto& [place, landform] : landforms) {
        if (landform == kind && ActorAt({place.first, place.second}) == nullptr) {
            cell = {place.first, place.second};
            return true;
        }
    }
    return false;
}

int TestWorld::LandformKindAt(TaPoint cell) const {
    const auto found = landforms.find({cell.x, cell.y});
    return found == landforms.end() ? -1 : found->second;
}

std::map<int, std::string> ActorTest::Chunks() const {
    return {
        {0, R"(Status = {
            player = { name = "勇者", texture = 5, hp = 100, pow = 8, atk = 10, def = 4 },
            friend = { name = "相棒", texture = 5, hp = 100, pow = 8, atk = 200, def = 40 },
        })"},
        {3, R"(Status = {
            enemy = { { name = "敵", texture = 9, hp = 30, atk = 100, def = 10, exp = 7 } },
        })"},
        {31, R"(Status = {
            enemy = { { name = "沼の敵", texture = 12, hp = 30, atk = 100, def = 10 } },
        })"},
        {66, R"(Status = {
            enemy = { { name = "沼好き", texture = 13, hp = 30, atk = 100, def = 10 } },
            boss = { { name = "大物", texture = 14, hp = 300, atk = 100, def = 10, race = eActorRace.Boss } },
        })"},
    };
}

void ActorTest::SetUp() {
    ItemWorld::SetUp();
    // A skip or fatal assertion in the base SetUp returns only from that function, so it has to be
    // checked here before the database is loaded.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    std::vector<std::string> chunks = EmptyChunks(ActorDatabase::kTypeCount);
    for (const auto& [type, chunk] : Chunks()) {
        // The index is the actor type and is not range-checked, so an override of Chunks must keep
        // its keys from 0 to kTypeCount - 1.
        chunks[static_cast<std::size_t>(type)] = chunk;
    }
    ScriptArchive actors({{"actor.spk", chunks}});
    ASSERT_TRUE(ActorDatabase::Instance().Load(actors.Get(), scripts));
    SetActorWorld(&world);
}

// GoogleTest calls this after a skipped SetUp too, so the steps must cope with nothing loaded. The
// world pointer is cleared here because the TestWorld it points to dies with the fixture.
void ActorTest::TearDown() {
    ActorDatabase::Instance().Clear();
    SetActorWorld(nullptr);
    FreeRetiredActorParts();
    ItemWorld::TearDown();
}

std::unique_ptr<CActor> ActorTest::Make(int type, int category, int level, int rank) {
    GameObjCreation creation;
    creation.category = category;
    creation.kind = type;
    creation.level = level;
    creation.rank = rank;
    std::unique_ptr<CActor> actor(ConstructActor(creation));
    // Placed before SetUpActor, so the set-up already sees the actor on its cell.
    actor->MoveTo({1, 1});
    SetUpActor(*actor, creation);
    return actor;
}

IGameObj* ActorClasses::Construct(const GameObjCreation& creation) {
    return ConstructActor(creation);
}

void ActorClasses::SetUp(IGameObj& object, const GameObjCreation& creation) {
    // The cast is unchecked and relies on the object having come from Construct, which makes only
    // actors.
    SetUpActor(static_cast<CActor&>(object), creation);
}

GameObjCreation ActorClasses::Describe(const IGameObj& object) const {
    return DescribeActor(static_cast<const CActor&>(object));
}
