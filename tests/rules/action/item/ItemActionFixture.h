#pragma once
// The item actions' tests: the player on a small room of three cells, carrying what a test gives it.

#include <vector>

#include "map/EventRecord.h"
#include "rules/action/item/ItemActionServices.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"

// Records the object events the item actions push, for its lifetime.
class RecordedObjectEvents {
public:
    RecordedObjectEvents() : installed_(RecordInto(pushed)) {}
    std::vector<EventRecord> pushed;

private:
    static ItemActionServices RecordInto(std::vector<EventRecord>& events) {
        ItemActionServices services;
        services.pushObjectEvent = [&events](CActor&, const EventRecord& event) {
            events.push_back(event);
            return true;
        };
        return services;
    }
    ScopedItemActionServices installed_;
};

class ItemActionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout("%%%%%\n%...%\n%%%%%\n");
        player = Place(0, eActorCategory::Player, {1, 1});
    }
    // A new item in the player's bag, with the flags set.
    IItemImpl& Carried(int category, int kind, std::uint16_t flags = 0) {
        IItemImpl& item = ItemWorld::Make(category, kind);
        item.SetFlags(flags);
        player->Inventory().AddItem(&item);
        return item;
    }

    CActor* player = nullptr;
};
