/*
 * Records what behaviour code decides instead of carrying it out, and builds the floor those
 * decisions are made on. RecordingActions turns each push into a PushedAction, so an actor still
 * stands where it was after its move was pushed. Layout ties the map, a new object manager and the
 * world together and then installs services that point at the manager and the recorder. Place
 * needs that manager, so Layout comes first, then Place, then Arm.
 */
#include "BehaviorFloor.h"

#include "map/Cell.h"
#include "rules/action/Action.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"

bool RecordingActions::PushMove(CActor& actor, CCell& cell) {
    pushed.push_back({"move", &actor, {cell.GetX(), cell.GetY()}, nullptr, nullptr});
    return true;
}

bool RecordingActions::PushSwap(CActor& player, CActor& other) {
    pushed.push_back({"swap", &player, {-1, -1}, &other, nullptr});
    return true;
}

bool RecordingActions::PushAttack(CActor& actor, CActor* target, CAttackMethod& method) {
    pushed.push_back({"attack", &actor, {-1, -1}, target, &method});
    return true;
}

// Takes ownership: the action is deleted at once and only the fact of the push is kept. It is the
// one push that answers false.
bool RecordingActions::PushAction(CAction* action) {
    delete action;
    pushed.push_back({"action", nullptr, {-1, -1}, nullptr, nullptr});
    return false;
}

bool RecordingActions::PushCaution(CActor& player, int level) {
    pushed.push_back({"caution " + std::to_string(level), &player, {-1, -1}, nullptr, nullptr});
    return true;
}

// The target stays null when the partner is null or not an actor.
bool RecordingActions::PushEvent(CActor& actor, const EventRecord&, IGameObj*, IGameObj* partner) {
    pushed.push_back({"event", &actor, {-1, -1}, dynamic_cast<CActor*>(partner), nullptr});
    return true;
}

void BehaviorFloor::SetUp() {
    ActorTest::SetUp();
    floor = std::make_unique<MapParts>();
}

void BehaviorFloor::TearDown() {
    // The services point at the manager and the manager works on the floor's cells, so they go in
    // that order.
    services.reset();
    objects.reset();
    floor.reset();
    ActorTest::TearDown();
}

void BehaviorFloor::Layout(std::string_view text, std::vector<CRoom> rooms) {
    services.reset();
    world.player = nullptr;
    // Replacing the manager before the new layout lets the old actors go while the old cells still
    // exist.
    objects = std::make_unique<CGameObjManager>(classes, textures);
    floor->Layout(text, std::move(rooms));
    objects->Init(&floor->map.GetCells());
    world.map = &floor->map;
    services.reset();
    services = std::make_unique<ScopedBehaviorServices>(BehaviorServices{objects.get(), &actions});
}

CActor* BehaviorFloor::Place(TaPoint cell, int category, int type) {
    if (type < 0) {
        type = category <= eActorCategory::Friend ? 0 : 3;
    }
    auto* actor = static_cast<CActor*>(objects->CreateActor(1, category, type, 0, 0));
    floor->map.PlaceObject(cell.x, cell.y, *actor);
    actor->SetCellPosition(cell.x, cell.y);  // came from nowhere else
    if (category == eActorCategory::Player) {
        floor->map.SetPlayer(actor);
        world.player = actor;
    }
    return actor;
}

void BehaviorFloor::Walk(CActor& actor, TaPoint cell) {
    floor->map.PutObject(actor, cell.x, cell.y);
}

// The returned pointers are borrowed; the behaviour object owns the methods. Index 0 is the basic
// attack and the skills follow with kinds from 1, so rates {60, 40} become kinds 1 and 2.
std::vector<TestMethod*> BehaviorFloor::Arm(CActor& actor, int basicRange, std::vector<int> skillRates) {
    IActorImpl& impl = *ActorImplOf(actor);
    impl.ClearAttackMethods();
    std::vector<TestMethod*> methods;
    auto basic = std::make_unique<TestMethod>();
    basic->rangeType = basicRange;
    methods.push_back(basic.get());
    impl.AddMethod(std::move(basic));
    int kind = 1;
    for (int rate : skillRates) {
        auto skill = std::make_unique<TestMethod>(kind++, rate);
        methods.push_back(skill.get());
        impl.AddMethod(std::move(skill));
    }
    return methods;
}
