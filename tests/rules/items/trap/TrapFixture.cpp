/*
 * The shared floor for trap tests is set up, driven and searched here. SetUp registers the trap
 * classes and installs the recording world before any trap can be laid, and TearDown takes that
 * world away again. Lay puts a trap on the map, after which Step sends an actor through the floor
 * item, with its rolls, while Fire triggers the trap directly.
 */
#include "TrapFixture.h"

#include <algorithm>

#include "command/CommandController.h"
#include "item/equipment/OtherItems.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemManagers.h"
#include "map/GameObjManager.h"
#include "rules/items/trap/TrapClasses.h"
#include "script/enums/ItemEnums.h"
#include "support/Utf8.h"

namespace {

std::unique_ptr<IItemImpl> NoItem() {
    return nullptr;
}

}  // namespace

UnmakeableItem::UnmakeableItem(int category, int kind, ItemConstructor restore)
    : category_(category), kind_(kind), restore_(restore) {
    // The range starts and ends at the same kind, so its neighbours can still be made.
    RegisterItemClass(category, kind, kind, &NoItem);
    // Junk has to go too, or the factory would hand out junk for the missing kind instead of
    // nothing.
    RegisterItemClass(eItemCategory::Other, eOtherType::Junk, eOtherType::Junk, &NoItem);
}

UnmakeableItem::~UnmakeableItem() {
    // The constructor comes from the caller, since the object does not read the old one; a wrong
    // one would stay registered for later tests.
    RegisterItemClass(category_, kind_, kind_, restore_);
    RegisterItemClass(eItemCategory::Other, eOtherType::Junk, eOtherType::Junk, &ConstructItem<COtherImpl>);
}

void TrapTest::SetUp() {
    BattleTest::SetUp();
    RegisterTrapClasses();
    SetTrapWorld(&trapWorld);
}

void TrapTest::TearDown() {
    // The installed pointer leads to a member of this fixture, so it is cleared before the fixture
    // is destroyed.
    SetTrapWorld(nullptr);
    BattleTest::TearDown();
}

CTrapImpl& TrapTest::Lay(int kind, TaPoint cell) {
    auto* trap = dynamic_cast<CTrapImpl*>(&ItemWorld::Make(eItemCategory::Trap, kind));
    EXPECT_NE(trap, nullptr) << "kind " << kind << " has no trap class";
    IGameObj* item = objects->CreateItem(trap);
    map->PlaceObject(cell.x, cell.y, *item);
    return *trap;
}

CItem& TrapTest::FloorItemOf(CTrapImpl& trap) {
    return *dynamic_cast<CItem*>(trap.Owner());
}

void TrapTest::Step(CTrapImpl& trap, CActor& actor, bool forced) {
    FloorItemOf(trap).OnTrapStepped(actor, forced);
    PlayQueue(0.05f);
}

void TrapTest::Fire(CTrapImpl& trap, CActor& victim) {
    CCommandController commands;
    // False means the trap has already done its work and there is nothing to play.
    if (trap.Trigger(commands, &victim)) {
        commands.Arm();
        // A list that never finishes is cut off after 400 steps of 0.05 s, which is 20 s.
        for (int i = 0; i < 400 && !commands.IsFinished(); ++i) {
            commands.Update(0.05f);
        }
    }
}

bool TrapTest::Alive(const IItemImpl* item) {
    const auto& items = GetDungeonItemManager()->Items();
    return std::any_of(items.begin(), items.end(), [item](const auto& live) { return live.get() == item; });
}

bool TrapTest::Logged(const std::u8string& line) {
    const auto lines = BacklogLines();
    // Needs the whole line to match, but in the whole backlog, so a line from an earlier firing
    // counts as well.
    return std::find(lines.begin(), lines.end(), Utf8(line)) != lines.end();
}

bool TrapTest::LoggedPart(const std::u8string& part) {
    const auto lines = BacklogLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(Utf8(part)) != std::string::npos; });
}
