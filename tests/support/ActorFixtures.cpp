#include "support/ActorFixtures.h"

#include <algorithm>
#include <set>

#include "actor/ActorDatabase.h"
#include "actor/ActorObjects.h"
#include "app/persist/Serializer.h"
#include "map/RecordIo.h"

IActorItem* FakeBag::At(int n) const {
    return n >= 0 && n < Count() ? items_[static_cast<std::size_t>(n)] : nullptr;
}

bool FakeBag::Add(IActorItem* item) {
    if (Count() >= kCapacity) {
        return false;
    }
    items_.push_back(item);
    return true;
}

void FakeBag::Save(Serializer& out) const {
    out.WriteU32(static_cast<std::uint32_t>(items_.size()));
    for (const IActorItem* item : items_) {
        WriteI32(out, item->GetSerialId());
    }
}

bool FakeBag::Load(Deserializer& in) {
    items_.clear();
    if (in.Remaining() < 4) {
        return false;
    }
    const std::uint32_t count = in.ReadU32();
    if (count > static_cast<std::uint32_t>(kCapacity) || in.Remaining() < 4 * count) {
        return false;
    }
    std::set<std::int32_t> seen;
    std::vector<IActorItem*> read;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::int32_t serial = ReadI32(in);
        IActorItem* item = model_.FindItem(serial);
        if (item == nullptr || !seen.insert(serial).second) {
            return false;
        }
        read.push_back(item);
    }
    items_ = std::move(read);
    for (IActorItem* item : items_) {
        static_cast<FakeItem*>(item)->owner = &owner_;
    }
    return true;
}

IActorItem* FakeItemModel::FindItem(std::int32_t serial) const {
    for (const auto& item : items) {
        if (item->serial == serial) {
            return item.get();
        }
    }
    return nullptr;
}

float FakeItemModel::CalcWeaponAttack(const CActor& actor, const IActorItem& weapon) const {
    return actor.HasCondition(eConditionType::Mochel) ? 0 : static_cast<const FakeItem&>(weapon).value;
}

float FakeItemModel::CalcShieldDefense(const CActor& actor, const IActorItem& shield) const {
    return actor.HasCondition(eConditionType::Mochel) ? 0 : static_cast<const FakeItem&>(shield).value;
}

int FakeItem::CountAttachedSeals() const {
    return static_cast<int>(order.size());
}

void FakeItem::AppendSeal(int orb) {
    order.push_back(orb);
    ++seals[static_cast<std::size_t>(orb)];
}

void FakeItem::RemoveFirstSeal() {
    if (!order.empty()) {
        --seals[static_cast<std::size_t>(order.front())];
        order.erase(order.begin());
    }
}

void FakeItem::RemoveSeal(int orb) {
    const auto found = std::find(order.begin(), order.end(), orb);
    if (found != order.end()) {
        order.erase(found);
        --seals[static_cast<std::size_t>(orb)];
    }
}

void FakeItemModel::DestroyItem(CActor&, IActorItem& item) {
    destroyed.push_back(&item);
    static_cast<FakeItem&>(item).owner = nullptr;
}

CActor* TestWorld::ActorAt(TaPoint cell) const {
    for (CActor* actor : actors) {
        if (actor->GetCellPosition() == cell) {
            return actor;
        }
    }
    return nullptr;
}

FakeItem& FakeItemModel::Give(CActor& actor, int category) {
    items.push_back(std::make_unique<FakeItem>(category, static_cast<std::int32_t>(items.size() + 1)));
    FakeItem& item = *items.back();
    item.owner = &actor;
    actor.GetBag().Add(&item);
    return item;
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
    GameDataScripts::SetUp();
    std::vector<std::string> chunks = EmptyChunks(ActorDatabase::kTypeCount);
    for (const auto& [type, chunk] : Chunks()) {
        chunks[static_cast<std::size_t>(type)] = chunk;
    }
    ScriptArchive archive({{"actor.spk", chunks}});
    ASSERT_TRUE(ActorDatabase::Instance().Load(archive.Get(), scripts));
    SetActorItemModel(&items);
    SetActorWorld(&world);
}

void ActorTest::TearDown() {
    ActorDatabase::Instance().Clear();
    SetActorItemModel(nullptr);
    SetActorWorld(nullptr);
    FreeRetiredActorParts();
}

std::unique_ptr<CActor> ActorTest::Make(int type, int category, int level, int rank) {
    GameObjCreation creation;
    creation.category = category;
    creation.kind = type;
    creation.level = level;
    creation.rank = rank;
    std::unique_ptr<CActor> actor(ConstructActor(creation));
    actor->MoveTo({1, 1});
    SetUpActor(*actor, creation);
    return actor;
}

IGameObj* ActorClasses::Construct(const GameObjCreation& creation) {
    return ConstructActor(creation);
}

void ActorClasses::SetUp(IGameObj& object, const GameObjCreation& creation) {
    SetUpActor(static_cast<CActor&>(object), creation);
}

GameObjCreation ActorClasses::Describe(const IGameObj& object) const {
    return DescribeActor(static_cast<const CActor&>(object));
}
