/*
 * Carries out the events' requests by passing them on to the parts of the run. Where messages,
 * actors, the shop total or the flag request are absent, the calls here do nothing or give a
 * neutral answer.
 */
#include "dungeon/event/RunEventHost.h"

#include "dungeon/event/EventKinds.h"
#include "map/GameObj.h"
#include "persist/GameData.h"
#include "script/enums/DungeonEnums.h"
#include "ui/menu/MenuScreen.h"
#include "world/DelayedMessageQueue.h"
#include "world/DungeonPackage.h"

std::unique_ptr<IEventImpl> RunEventHost::MakeEvent(const EventRecord& record, IGameObj* object) {
    return CreateEventImpl(*this, record, object);
}

void RunEventHost::Interrupt(IGameObj* object) {
    if (object != nullptr && parts_.messages != nullptr) {
        // The interruption is queued under the object's id, not applied to the object here.
        parts_.messages->Post(object->GetId(), -1, MessageInterrupt, 0, 0);
    }
}

void RunEventHost::RefreshMotion(IGameObj* object) {
    if (object != nullptr && parts_.actors != nullptr) {
        parts_.actors->RefreshMotion(*object);
    }
}

bool RunEventHost::HasController(const IGameObj* object) const {
    return object != nullptr && parts_.actors != nullptr && parts_.actors->HasController(*object);
}

int RunEventHost::GetUnpaidShopTotal() const {
    return parts_.unpaidShopTotal ? parts_.unpaidShopTotal() : 0;
}

void RunEventHost::PlaySe(int id) {
    parts_.screen.PlaySe(id);
}

void RunEventHost::IgnoreKeysUntilReleased() {
    parts_.screen.GetKeys().IgnoreUntilReleased();
}

// An index without a package code changes neither the record nor the flags. Otherwise the target
// is stored, narrowed to 16 bits, before the request that makes use of it is raised.
void RunEventHost::MoveToDungeon(int dungeonIndex) {
    if (DungeonPackageCode(dungeonIndex).empty()) {
        return;
    }
    parts_.progress.head.dungeon_index = static_cast<std::uint16_t>(dungeonIndex);
    if (parts_.requestFlags) {
        parts_.requestFlags(eGameFlags::NextDungeon);
    }
}
