/*
 * Looks up or builds an event record and has the host turn it into a runnable event, handing back
 * null when no record fits or the host makes none.
 */
#include "rules/event/EventFiring.h"

#include "map/Cell.h"
#include "script/enums/DungeonEnums.h"

std::unique_ptr<IEventImpl> CreateCellEvent(IEventHost& host, const CCell* cell, IGameObj& actor,
                                            bool talking) {
    const EventRecord* record = cell != nullptr ? cell->GetEvent() : nullptr;
    if (record == nullptr ||
        (record->mode != eEventMode::OnCell && !(talking && record->mode == eEventMode::Talk))) {
        // Stepping on a Talk cell fires nothing, while talking towards an OnCell one does.
        return nullptr;
    }
    return host.MakeEvent(*record, &actor);
}

std::unique_ptr<IEventImpl> CreateObjectEvent(IEventHost& host, IGameObj& object, int mode, int argumentC,
                                              int argumentD) {
    const EventRecord* stored = object.GetEvent(mode);
    if (stored == nullptr) {
        return nullptr;
    }
    // The arguments go into a copy, so the object's stored record stays as it was for the next
    // firing.
    EventRecord record = *stored;
    record.argumentC = argumentC;
    record.argumentD = argumentD;
    return host.MakeEvent(record, &object);
}

std::unique_ptr<IEventImpl> CreateStairEvent(IEventHost& host, IGameObj& actor, int stairKind) {
    EventRecord record(eEventType::Stair, eEventMode::OnCell);
    record.argumentB = stairKind;
    return host.MakeEvent(record, &actor);
}
