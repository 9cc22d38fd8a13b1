/*
 * Turns a record's type into a freshly made event object that the caller owns. Character types and
 * several single types become a MenuEvent, differing only in the menu and the argument; scripts,
 * the route selection and the confirm question have classes of their own.
 */
#include "dungeon/event/EventKinds.h"

#include "dungeon/event/ConfirmDialogEvent.h"
#include "dungeon/event/MenuEvent.h"
#include "dungeon/event/RouteSelectEvent.h"
#include "dungeon/event/ScriptEvent.h"
#include "map/GameObj.h"
#include "script/enums/DungeonEnums.h"

namespace {

// The service menus of the base's characters take the character's number; a partner's and the
// player's take 15 and 16 with the event object's id above the low byte.
constexpr int kFirstCharacterEvent = eEventType::Ombeline;
constexpr int kLastCharacterEvent = eEventType::Thorvild;
constexpr int kPartnerService = 15;
constexpr int kPlayerService = 16;

// The service number fills the low byte and the object's id sits above it: the partner service
// with id 3 gives 15 + 256 * 3 = 783. A null object counts as id 0, which leaves the bare service
// number.
int ServiceArgument(int service, const IGameObj* object) {
    return service + 256 * (object != nullptr ? object->GetId() : 0);
}

std::unique_ptr<IEventImpl> Menu(IEventHost& host, const EventRecord& record, IGameObj* object, int menu,
                                 int argument) {
    return std::make_unique<MenuEvent>(host, object, record, menu, argument);
}

}  // namespace

std::unique_ptr<IEventImpl> CreateEventImpl(IEventHost& host, const EventRecord& record, IGameObj* object) {
    const int type = record.type;
    // This relies on the character types being numbered without gaps. The first one gets argument
    // 0, the next 1, and so on; the arguments must stay below 15 to remain distinct from the
    // partner and player services.
    if (type >= kFirstCharacterEvent && type <= kLastCharacterEvent) {
        return Menu(host, record, object, eMenuType::Npc, type - kFirstCharacterEvent);
    }
    switch (type) {
        case eEventType::CallScript:
            return std::make_unique<ScriptEvent>(host, object, record);
        case eEventType::Stair:
            return Menu(host, record, object, eMenuType::Stair, record.argumentB);
        case eEventType::RouteSelect:
            return std::make_unique<RouteSelectEvent>(host, object, record, record.routeArgument);
        case eEventType::Cashbox:
            return Menu(host, record, object, eMenuType::CashBox, 0);
        case eEventType::Storage:
            return Menu(host, record, object, eMenuType::StorageService, 0);
        case eEventType::Partner:
            return Menu(host, record, object, eMenuType::Npc, ServiceArgument(kPartnerService, object));
        case eEventType::Player:
            return Menu(host, record, object, eMenuType::Npc, ServiceArgument(kPlayerService, object));
        case eEventType::ConfirmDialog:
            return std::make_unique<ConfirmDialogEvent>(host, object, record);
        case eEventType::ExtraRoute:
            return Menu(host, record, object, eMenuType::ExtraRoute, record.target);
        case eEventType::OpenMenu:
            // Both values come straight from the record and are not range-checked here.
            return Menu(host, record, object, record.menuType, record.menuArgument);
        default:
            return nullptr;
    }
}
