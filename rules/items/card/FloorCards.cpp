/*
 * Stages the cards that change the whole floor. Each Declare only queues the scene and defers a
 * static method, which does the real work on the map when its cue comes; these methods look the
 * map up again instead of keeping a pointer from the declaration. Two cards are linked through the
 * floor flags: once the floor has been revealed, the forgetting card has no effect on it. Breaking
 * the walls depends most on order, as circles, rooms, sight and minimap are changed one after the
 * other.
 */
#include "rules/items/card/FloorCards.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "command/ShakeCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "rules/items/card/CardScene.h"
#include "rules/items/card/CardWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"

namespace {

// The floor flag of a floor revealed whole.
constexpr int kFloorRevealed = 0x10;
constexpr int kFloorTerrainClass = 1;
// The shopkeeper's voices: its greeting runs while the player is outside, its alarm once the walls
// of its shop have gone.
constexpr int kShopGreetingVoice = 1528;
constexpr int kShopAlarmVoice = 1523;

// May return null, so callers test the result before using it.
CDungeonMap* Map() {
    return GetActorWorld().GetMap();
}

// A burst of the wall-breaking card: offset from the user, scale, alpha and start.
struct Burst {
    float x;
    float y;
    float scale;
    int alpha;
    float start;
};

// Fifteen bursts lie around the user; the last is a large, half-transparent one on the user
// itself. They start between 0.0333 and 0.4667 after t.
constexpr std::array<Burst, 16> kWallBursts = {{
    {-497, -291, 5, 203, 0.1667f},
    {-577, -84, 5, 203, 0.1f},
    {-327, -19, 5, 203, 0.0333f},
    {546, -146, 6, 203, 0.3f},
    {-503, 40, 6, 203, 0.2333f},
    {-418, -177, 6, 203, 0.0667f},
    {-298, -353, 7, 203, 0.2f},
    {-180, 139, 7, 203, 0.1333f},
    {207, 222, 6, 203, 0.3f},
    {-463, 211, 5, 203, 0.3667f},
    {463, 191, 5, 203, 0.4667f},
    {-16, -284, 7, 203, 0.0333f},
    {365, 36, 7, 203, 0.1f},
    {347, -158, 6, 203, 0.1667f},
    {453, -325, 5, 203, 0.2667f},
    {0, 0, 25, 127, 0.0333f},
}};

struct TrapBurst {
    float scale;
    float start;
};
// Not in order of time: the 10.15 burst starts at t, the 15 one 0.1 later and the 20 one at t +
// 0.4.
constexpr std::array<TrapBurst, 3> kTrapBursts = {{{15, 0.1f}, {10.15f, 0}, {20, 0.4f}}};

// The floor items holding magic circles, with their cells.
std::vector<std::pair<IGameObj*, TaPoint>> MagicCircles(CDungeonMap& map) {
    std::vector<std::pair<IGameObj*, TaPoint>> circles;
    const IMapItems* items = map.GetServices().items;
    CGameObjManager* objects = map.GetServices().objects;
    if (items == nullptr || objects == nullptr) {
        return circles;
    }
    for (IGameObj* object : objects->GetObjects(eGameObjType::Item)) {
        const IItemImpl* content = items->ContentOf(*object);
        if (content != nullptr && content->Category() == eItemCategory::Stair) {
            circles.emplace_back(object, object->GetCellPosition());
        }
    }
    return circles;
}

// The circles, one fake more when it finds a place, trade their cells at random.
void ShuffleMagicCircles(CDungeonMap& map) {
    std::vector<std::pair<IGameObj*, TaPoint>> circles = MagicCircles(map);
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        if (IItemImpl* fake = manager->CreateItem(eItemCategory::Stair, eStairType::Fake)) {
            // The cell {-1, -1} leaves the choice of place to the map. The fake joins the list
            // only once placed, because its cell is needed for the trade.
            if (IGameObj* placed = map.PlaceItem({-1, -1}, fake, 0)) {
                circles.emplace_back(placed, placed->GetCellPosition());
            }
        }
    }
    std::vector<IGameObj*> objects;
    // Every circle is taken off the map before any is put back, so none is set down on a cell that
    // another still holds.
    for (const auto& [object, cell] : circles) {
        map.InactivateObject(*object);
        objects.push_back(object);
    }
    // Only the objects are shuffled, while the cells keep their order in circles. If A, B, C
    // become C, A, B, then C lands on A's old cell, A on B's and B on C's. A circle may also draw
    // its own cell again.
    ShuffleForward(std::span<IGameObj*>(objects), GetActorWorld().GetRandom());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        map.PlaceObject(circles[i].second.x, circles[i].second.y, *objects[i]);
    }
}

// An actor that cannot walk on floor would be stranded by the open floor: it falls silent and walks
// as everyone does.
void GroundStranded(CActor& actor) {
    if (actor.GetAttribute(kFloorTerrainClass) > 0) {
        return;
    }
    actor.GetConditions().SetCondition(eConditionType::Silence, -1);
    // All terrain attributes are replaced by the defaults, not just the one for floor, so any
    // special way of moving that the actor had is lost as well.
    for (int terrain = 0; terrain < kTerrainClassCount; ++terrain) {
        actor.SetAttributeWord(terrain, kDefaultAttributeWords[static_cast<std::size_t>(terrain)]);
    }
}

}  // namespace

void BookOfLight::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    CardScene scene(commands, user);
    IGameObj* light = scene.EffectAtUser(eEffectType::bol, 0, -131, 12);
    scene.Sound(172, t);
    scene.OneShot(light, t);
    scene.Sound(173, t + 0.5667f);
    // The floor is revealed while the user is still in its pose; the return to idle follows about
    // half a second later.
    DeferCall(commands, t + 1.3333f, &BookOfLight::RevealFloor, &user);
    AppendReturnToIdle(commands, user, t + 1.8667f);
}

void BookOfLight::RevealFloor(CActor* user) {
    if (CDungeonMap* map = Map()) {
        map->SetAllSeen(true);
        map->SetDimness(false);
    }
    if (user->HasCondition(eConditionType::Amnesia)) {
        user->GetConditions().RemoveCondition(eConditionType::Amnesia);
    }
    // ForgetMap reads this flag, so raising it keeps later cards from wiping the map. It is raised
    // even when there was no map to mark as seen.
    GetActorWorld().RaiseFloorFlags(kFloorRevealed);
    PostMessage("フロア全部を見わたせるようになった！", false);
}

void WallOfGlass::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    const CDungeonMap* map = Map();
    if (map == nullptr || map->GetFloorType() != eFloorType::Normal) {
        AppendNothingHappened(commands, t);
        return;
    }
    CardScene scene(commands, user);
    scene.Sound(168, t);
    commands.Append(new CCmdShakeCamera(GetCommandServices().camera, 120, 0.47f, 5, t, false));
    // The walls go at t itself, as the camera starts to shake. The effects are created now, around
    // the user's current position, and play over the changed floor.
    DeferCall(commands, t, &WallOfGlass::BreakAllWalls, &user);
    for (const Burst& burst : kWallBursts) {
        IGameObj* effect = scene.EffectAtUser(eEffectType::kabekuzure, burst.x, burst.y, burst.scale, true);
        if (effect != nullptr) {
            effect->SetAlpha(burst.alpha);
        }
        scene.ShowAndPlay(effect, t + burst.start);
    }
    AppendReturnToIdle(commands, user, t + 2.3f);
}

void WallOfGlass::BreakAllWalls(CActor* user) {
    CDungeonMap* map = Map();
    if (map == nullptr) {
        return;
    }
    // The circles trade places while the old rooms still stand, and only then are the rooms
    // merged. Sight is set after the merge, and the minimap is refreshed last so that it shows
    // both changes.
    ShuffleMagicCircles(*map);
    GetCardWorld().MergeIntoOneRoom();
    map->SetAllSeen(true);
    if (CMiniMap* minimap = map->GetMiniMap()) {
        minimap->Refresh(false);
    }
    PostMessage("フロア全部の壁がこわれた！", false);
    // Runs over the whole actor list, the user included; an actor able to walk on floor is left
    // untouched.
    for (CActor* actor : GetActorWorld().GetActors()) {
        GroundStranded(*actor);
    }
    const TaPoint at = user->GetCellPosition();
    // The room is looked up after the merge, so the kind tested is that of the room the user's
    // cell belongs to now.
    const CRoom* room = map->GetRoom(map->GetRoomIndex(at.x, at.y));
    if (room != nullptr && room->kind == eRoomType::Shop) {
        GetCardWorld().StopVoice(kShopGreetingVoice);
        GetActorWorld().PlayVoice(kShopAlarmVoice);
    }
}

void MemoryFlash::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    CardScene scene(commands, user);
    scene.OneShot(scene.EffectAtUser(eEffectType::bokyaku1_256x144_23, 0, -85, 5), t);
    IGameObj* flash = scene.EffectAtUser(eEffectType::bokyaku2, 0, -175, 1.5f, true);
    scene.Sound(167, t + 0.7f);
    scene.ShowAndPlay(flash, t + 1.4667f);
    DeferCall(commands, t + 3.0f, &MemoryFlash::ForgetMap, &user);
    AppendReturnToIdle(commands, user, t + 3.0f);
}

void MemoryFlash::ForgetMap(CActor* user) {
    const bool revealed = (GetActorWorld().GetFloorFlags() & kFloorRevealed) != 0;
    // Recording seals count only on the shield and only while seals are not suppressed. A shield
    // with one such seal gives 1 and keeps the map; with seals suppressed the count is 0 and the
    // map is forgotten.
    const int recorders = user->SealsSuppressed() ? 0 : user->CountOrb(SlotShield, eOrbType::Recording);
    if (revealed || recorders > 0) {
        PostMessage(Format("%sはマップを忘れなかった！", NameOf(*user)), false);
        return;
    }
    PostMessage(Format("%sはマップを忘れてしまった！", NameOf(*user)), false);
    CDungeonMap* map = Map();
    // Any user gets the message, but only the player character changes what is seen. Its own cell
    // is marked again afterwards, because clearing the floor has wiped that too.
    if (map != nullptr && user->GetStatus().category == eActorCategory::Player) {
        map->SetAllSeen(false);
        map->MarkSeen(user->GetCellPosition(), std::nullopt);
    }
}

void TrapField::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    CardScene scene(commands, user);
    scene.Sound(23, t);
    for (const TrapBurst& burst : kTrapBursts) {
        IGameObj* effect = scene.EffectAtUser(eEffectType::sTrap, -8, -28, burst.scale);
        if (effect != nullptr) {
            effect->SetPriority(eGameObjPriority::Ground);
        }
        scene.OneShot(effect, t + burst.start);
    }
    DeferCall(commands, t + 1.4333f, &TrapField::ScatterTraps);
    AppendReturnToIdle(commands, user, t + 1.4333f);
}

void TrapField::ScatterTraps() {
    CDungeonMap* map = Map();
    // The count is an upper limit: if 12 is drawn and MakeFloorTrap yields nothing twice, at most
    // 10 traps are placed.
    const int count = GetActorWorld().GetRandom().NextInt(8, 15);
    for (int i = 0; i < count && map != nullptr; ++i) {
        if (IItemImpl* trap = GetCardWorld().MakeFloorTrap()) {
            map->PlaceItem({-1, -1}, trap, 0);
        }
    }
    PostMessage("罠がふえてしまった！", false);
}
