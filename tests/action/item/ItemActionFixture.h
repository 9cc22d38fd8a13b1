#pragma once
// The item actions' tests: the player on a small room of three cells, carrying what a test gives it.

#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"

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
