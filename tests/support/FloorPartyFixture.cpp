/*
 * Builds actors the fixture owns and places only the player on the borrowed map, which must
 * outlive the fixture. Stairs are added on request at the player's current cell. The destructor
 * withdraws what was placed.
 */
#include "support/FloorPartyFixture.h"

#include <gtest/gtest.h>

#include "actor/ActorObjects.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

std::unique_ptr<CActor> MakeActor(int type, int category, int level) {
    GameObjCreation creation;
    creation.category = category;
    creation.kind = type;
    creation.level = level;
    // Construction and set-up take the same creation values, and the actor is owned before set-up
    // runs.
    std::unique_ptr<CActor> actor(ConstructActor(creation));
    SetUpActor(*actor, creation);
    return actor;
}

}  // namespace

TestFloorParty::TestFloorParty(CDungeonMap& map, int playerType, int level, TaPoint at,
                               const std::vector<int>& partnerTypes)
    : map_(map), player_(MakeActor(playerType, eActorCategory::Player, level)) {
    EXPECT_TRUE(map_.PutObject(*player_, at.x, at.y));
    for (const int type : partnerTypes) {
        partners_.push_back(MakeActor(type, eActorCategory::Friend, level));
    }
}

// The map lets go of both objects here, while they still exist, because the members are destroyed
// only after this body. Partners were never placed, so they need no such step.
TestFloorParty::~TestFloorParty() {
    if (stairs_ != nullptr) {
        map_.InactivateObject(*stairs_);
    }
    map_.InactivateObject(*player_);
}

std::vector<CActor*> TestFloorParty::GetPartners() const {
    std::vector<CActor*> partners;
    for (const auto& partner : partners_) {
        partners.push_back(partner.get());
    }
    return partners;
}

void TestFloorParty::LayStairsUnderfoot(int kind) {
    CDungeonItemManager* items = GetDungeonItemManager();
    // A failure returns at once with stairs_ still null, which the destructor checks for.
    ASSERT_NE(items, nullptr);
    stairs_ = std::make_unique<CItem>(FloorItemPlace{&map_, nullptr, nullptr, {}});
    stairs_->AttachImpl(items->CreateItem(eItemCategory::Stair, kind));
    const TaPoint at = player_->GetCellPosition();
    EXPECT_TRUE(map_.PutObject(*stairs_, at.x, at.y));
}
