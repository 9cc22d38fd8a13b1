/*
 * Builds one action for each inventory command through MakeItemAction, always for the same player,
 * food item and container, and compares its type with a table. Commands that are expected to give
 * no action sit in the same table.
 */
#include "dungeon/InventoryFloor.h"

#include <gtest/gtest.h>

#include <memory>

#include "rules/action/Action.h"
#include "rules/action/ActionType.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"

namespace {

class InventoryFloorActions : public ActorTest {};

TEST_F(InventoryFloorActions, EachCommandWithAnActionMakesItsActionAndTheOthersNone) {
    std::unique_ptr<CActor> player = Make(0, eActorCategory::Player);
    IItemImpl& food = Give(*player, eItemCategory::Food, 0);
    IItemImpl& container = Give(*player, eItemCategory::Sukima, eSukimaType::PreserveSukima);
    struct Case {
        int command;
        int type;  // -1: no action
    };
    const Case cases[] = {
        {InventoryCommand::kEquip, ActionEquip},
        {InventoryCommand::kRemove, ActionEquip},
        {InventoryCommand::kPut, ActionPutItem},
        {InventoryCommand::kExchange, ActionExchangeItem},
        {InventoryCommand::kInsert, ActionSukimaInsert},
        {InventoryCommand::kTakeOut, ActionSukimaRetrieve},
        {InventoryCommand::kEat, ActionUseItem},
        {InventoryCommand::kDrink, ActionUseItem},
        {InventoryCommand::kUse, ActionUseItem},
        {InventoryCommand::kStick, ActionPutTag},
        {InventoryCommand::kThrow, ActionThrow},
        {InventoryCommand::kLookInside, -1},
        {InventoryCommand::kStepOn, -1},
        {InventoryCommand::kPickUp, -1},
    };
    for (const Case& c : cases) {
        // The unique_ptr takes ownership of what the call returns, so an action is destroyed
        // before the next row builds its own.
        const std::unique_ptr<CAction> action(
            MakeItemAction({c.command, player.get(), {&food}, &container, nullptr}));
        // A null result is mapped to -1, so one comparison serves both kinds of row. The command
        // is printed because the loop alone would not tell which row failed.
        EXPECT_EQ(action != nullptr ? action->GetType() : -1, c.type) << c.command;
    }
}

}  // namespace
