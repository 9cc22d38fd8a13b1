/*
 * Changes a room into a monster house or a shop, either where the user stands or after a warp out
 * of a corridor. Each Declare checks the floor and the room first, plays its presentation and
 * defers the change to the end of it. In a room the deferred call is ApplyHere; in a corridor it
 * is QueueAfterWarp, which queues the warp and then an action whose AppendChange leads back to
 * ApplyHere. Both cards share RoomTransformation, which differs between them only in the function
 * that changes the room.
 */
#include "rules/items/card/RoomCards.h"

#include <array>
#include <numeric>
#include <span>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorParts.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CommandController.h"
#include "map/DungeonMap.h"
#include "map/Shuffle.h"
#include "rules/action/CmdAction.h"
#include "rules/items/card/CardScene.h"
#include "rules/items/card/CardWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr std::array<std::array<float, 2>, 8> kSummonsPoints = {{{1126.4f, 134.1f},
                                                                 {180.3f, 704.8f},
                                                                 {1178.7f, 535.2f},
                                                                 {312.5f, 119.2f},
                                                                 {504.5f, 496.8f},
                                                                 {19.2f, 335.7f},
                                                                 {852.3f, 670.6f},
                                                                 {742.4f, 205.6f}}};

CDungeonMap* Map() {
    return GetActorWorld().GetMap();
}

// The callers take a negative index as standing in a corridor; a missing map gives the same
// answer.
int RoomOf(const CActor& actor) {
    const CDungeonMap* map = Map();
    const TaPoint at = actor.GetCellPosition();
    return map != nullptr ? map->GetRoomIndex(at.x, at.y) : -1;
}

// This and MakeShop are plain functions so that their addresses fit RoomTransformation::Change.
void MakeMonsterHouse(int room) {
    GetCardWorld().MakeMonsterHouse(room);
}

void MakeShop(int room) {
    GetCardWorld().MakeShopRoom(room);
}

// The eight sprites start one sixtieth of a second apart, the last one 7/60 s after the first.
void Summon(CardScene& scene, int effect, float t) {
    for (std::size_t i = 0; i < kSummonsPoints.size(); ++i) {
        scene.ShowAndPlay(
            scene.EffectOnScreen(effect, kSummonsPoints[i][0], kSummonsPoints[i][1], 5, true, true),
            t + static_cast<float>(i) / 60);
    }
}

// The first room, in a shuffled order, that the test accepts; −1 for none.
template <typename Accepts>
int FindRoom(const CDungeonMap& map, Accepts accepts) {
    std::vector<int> rooms(map.GetRooms().size());
    std::iota(rooms.begin(), rooms.end(), 0);
    // The shuffle makes the pick random among the accepted rooms, while each index is still tested
    // at most once, so −1 means that every room was refused.
    ShuffleForward(std::span<int>(rooms), GetActorWorld().GetRandom());
    for (int room : rooms) {
        if (accepts(room)) {
            return room;
        }
    }
    return -1;
}

void ApplyHere(RoomTransformation* transformation, CActor* user) {
    transformation->ApplyHere(*user);
}

// The cell travels by value with a flag because the call runs after Declare has returned, when a
// pointer to its local cell would dangle. With the flag false the warp gets null and chooses the
// place itself.
void QueueAfterWarp(RoomTransformation* transformation, CActor* user, TaPoint cell, bool toCell) {
    transformation->QueueAfterWarp(*user, toCell ? &cell : nullptr);
}

}  // namespace

// The static object lives on after the call, so deferred calls and queued actions can keep its
// address when the card is gone.
RoomTransformation& RoomTransformation::MonsterHouse() {
    static RoomTransformation transformation(&MakeMonsterHouse);
    return transformation;
}

RoomTransformation& RoomTransformation::Shop() {
    static RoomTransformation transformation(&MakeShop);
    return transformation;
}

void RoomTransformation::ApplyHere(CActor& user) const {
    // The room is looked up when the change runs and not when the card is declared, since a warp
    // may have moved the user in between.
    const int room = RoomOf(user);
    if (room < 0) {
        return;
    }
    // The change comes before OnEnterRoom, so the entry meets the room in its new kind.
    change_(room);
    CActor* entering = &user;
    // When someone outside the player's side used the card, the entry is reported for the player
    // instead, and only if the player stands in that same room. The room has changed in either
    // case.
    if (!user.IsPlayerSide()) {
        const CDungeonMap* map = Map();
        entering = map != nullptr ? AsActor(map->GetPlayer()) : nullptr;
        if (entering == nullptr || RoomOf(*entering) != room) {
            return;
        }
    }
    if (IActorController* controller = entering->GetController()) {
        controller->OnEnterRoom(room);
    }
}

bool RoomTransformation::AppendChange(CCommandController& commands, IGameObj* who) {
    CActor* user = AsActor(who);
    if (user == nullptr) {
        return false;
    }
    // The leading :: is needed: inside this class the bare name would find the member function and
    // not the plain one that DeferCall is given here.
    DeferCall(commands, 0, &::ApplyHere, this, user);
    return true;
}

void RoomTransformation::QueueAfterWarp(CActor& user, const TaPoint* cell) {
    ICardWorld& world = GetCardWorld();
    // The warp must be queued first, because ApplyHere changes whatever room the user is in when
    // it runs.
    world.PushWarp(user, cell);
    world.Push(new CCmdAction<RoomTransformation>(&user, *this, &RoomTransformation::AppendChange));
}

float DwellingDread::PlayPresentation(CCommandController& commands, const CActor& user, float t) {
    CardScene scene(commands, user);
    scene.Sound(168, t);
    Summon(scene, eEffectType::Occurrence, t);
    return t + 1.6f;
}

void DwellingDread::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    const ICardWorld& world = GetCardWorld();
    const CDungeonMap* map = Map();
    // A floor whose monster house has been made already (any row, 0 included) takes no second one.
    if (map == nullptr || !world.CanMakeMonsterHouse() || map->GetFloorType() != eFloorType::Normal ||
        world.MonsterHouseMarker() >= 0) {
        AppendNothingHappened(commands, t);
        AppendReturnToIdle(commands, user, t);
        return;
    }
    RoomTransformation* house = &RoomTransformation::MonsterHouse();
    const int room = RoomOf(user);
    float end = t;
    const auto normal = [map](int index) {
        return map->GetRooms()[static_cast<std::size_t>(index)].kind == eRoomType::Normal;
    };
    // A user in a room that is not normal gets no effect and is not warped elsewhere. From a
    // corridor FindRoom only tells whether a normal room exists; its index is not passed on.
    if (room >= 0 && normal(room)) {
        end = PlayPresentation(commands, user, t);
        DeferCall(commands, end, &ApplyHere, house, &user);
    } else if (room < 0 && FindRoom(*map, normal) >= 0) {
        end = PlayPresentation(commands, user, t);
        DeferCall(commands, end, &QueueAfterWarp, house, &user, TaPoint{}, false);
    } else {
        AppendNothingHappened(commands, t);
    }
    // Here end is still t if nothing happened, otherwise 1.6 s later, the moment of the deferred
    // call.
    AppendReturnToIdle(commands, user, end);
}

float PedrinTheVendor::PlayPresentation(CCommandController& commands, const CActor& user, float t) {
    CardScene scene(commands, user);
    scene.Sound(168, t);
    Summon(scene, eEffectType::Pedrin, t);
    scene.OneShot(scene.EffectOnScreen(eEffectType::Pedrinall, 640, 360, 8, false, true), t + 0.05f);
    return t + 2.1f;
}

void PedrinTheVendor::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    const ICardWorld& world = GetCardWorld();
    CDungeonMap* map = Map();
    if (map == nullptr || world.HasShop() || map->GetFloorType() != eFloorType::Normal) {
        AppendNothingHappened(commands, t);
        AppendReturnToIdle(commands, user, t);
        return;
    }
    RoomTransformation* shop = &RoomTransformation::Shop();
    const int room = RoomOf(user);
    const auto suitable = [&world](int index) { return world.CanMakeShop(index); };
    float end = t;
    // The search runs only from a corridor. For a user in an unsuitable room found stays -1, which
    // leads to the last branch.
    const int found = room < 0 ? FindRoom(*map, suitable) : -1;
    if (room >= 0 && suitable(room)) {
        end = PlayPresentation(commands, user, t);
        DeferCall(commands, end, &ApplyHere, shop, &user);
    } else if (found >= 0) {
        end = PlayPresentation(commands, user, t);
        const CRoom& target = map->GetRooms()[static_cast<std::size_t>(found)];
        TaPoint cell;
        // The free cell is picked now and used when the presentation ends, 2.1 s later. If the
        // room has none, placed is false and the warp chooses a place without it.
        const bool placed =
            map->PickFreeCellInRect(cell, &user, {target.left, target.top, target.right, target.bottom}, 0);
        DeferCall(commands, end, &QueueAfterWarp, shop, &user, cell, placed);
    } else {
        AppendNothingHappened(commands, t);
    }
    AppendReturnToIdle(commands, user, end);
}
