/*
 * Builds the tag tests' floor and drives a tag along its three ways to an actor: use, throw and
 * step. SetUp registers the recording world once the base fixture is ready, so effects that call
 * it end up in its records. Tests then read those records, or an actor's condition through Slot.
 */
#include "TagFixture.h"

#include "actor/condition/ConditionController.h"
#include "item/model/DungeonItemManager.h"
#include "rules/action/Action.h"

// Takes ownership: the action is deleted without being run, so a test sees the count alone.
void RecordingConsumableWorld::Push(CAction* action) {
    ++pushed;
    delete action;
}

std::map<int, std::string> TagTest::Chunks() const {
    std::map<int, std::string> chunks = ConsumableTest::Chunks();
    chunks[kRankedEnemy] = R"(Status = {
        enemy = {
            { name = "一", texture = 9, hp = 30, atk = 10, def = 1 },
            { name = "二", texture = 9, hp = 40, atk = 10, def = 1 },
            { name = "三", texture = 9, hp = 50, atk = 10, def = 1 },
            { name = "四", texture = 9, hp = 60, atk = 10, def = 1 },
        },
    })";
    chunks[kSpeedyEnemy] = R"(Status = {
        enemy = { { name = "速い敵", texture = 9, hp = 30, atk = 10, def = 1 } },
    })";
    return chunks;
}

void TagTest::SetUp() {
    ConsumableTest::SetUp();
    SetConsumableWorld(&consumables);
}

void TagTest::TearDown() {
    // The registered world is a member of this fixture, so it must be unregistered before the
    // fixture is destroyed.
    SetConsumableWorld(nullptr);
    ConsumableTest::TearDown();
}

CTagImpl& TagTest::Tag(int kind, int sheets) {
    CTagImpl* tag = AsTag(&Item(eItemCategory::Tag, kind));
    EXPECT_NE(tag, nullptr) << "kind " << kind << " has no tag class";
    tag->AddCharges(sheets);
    return *tag;
}

void TagTest::UseTag(CTagImpl& tag, CActor& user) {
    UseItem(tag, user);
}

void TagTest::ThrowTag(CTagImpl& tag, CActor* thrower, CActor& target) {
    Hit(tag, thrower, target);
}

bool TagTest::StepOn(CTagImpl& tag, CActor& stepper) {
    // Commands left from an earlier step would otherwise be played again with this one.
    commands.Clear();
    const bool taken = tag.Activate(commands, player, &stepper, 0);
    Play();
    return taken;
}

const ConditionSlot& TagTest::Slot(const CActor& actor, int condition) {
    return actor.GetConditions().GetSlot(condition);
}
