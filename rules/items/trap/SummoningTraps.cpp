/*
 * Brings actors to the cells around a trap's victim, or drops a fixed kind anywhere on the floor,
 * and queues the pictures, sounds and log line that go with it. Fire decides at once: it shuffles
 * the neighbouring cells, spawns enemies and picks party members straight away, while the show is
 * appended to the command list with start times in seconds. Party moves and the taboo descent are
 * queued as well, as calls bound to the trap, so the removal is appended after them. Cell order,
 * enemy rows and the choice of members draw on the actor world's random generator.
 */
#include "rules/items/trap/SummoningTraps.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/trap/TrapScene.h"
#include "rules/items/trap/TrapWorld.h"
#include "rules/items/trap/WeightedPick.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MediaEnums.h"
#include "talos/System/Delegator.h"
#include "world/DungeonCamera.h"
#include "world/TurnOrder.h"

namespace {

constexpr char kNothingLine[] = "しかし何も起きなかった";
constexpr char kEnemiesCalled[] = "敵が召喚された！";
constexpr char kPartyCalled[] = "味方が召喚された！";
// The trap's opening sound.
constexpr int kOpeningSound = 40;
// 53 frames at 30 a second, a tenth of a second after the last shot leaves at frame 50 (1.6667 s).
// Arrivals begin here, while the summoner is still crossing until 2.4333 s.
constexpr float kSummonerDelay = 1.7667f;
constexpr float kShotFall = 0.36f;
constexpr float kTabooSilence = 5.5f;
constexpr int kMaxLevel = 99;

// Clockwise from the cell above, as y grows downwards. The offset (0, 0) is left out, so the
// victim's own cell is not offered.
constexpr TaPoint kNeighbours[8] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

bool IsSeenCell(TaPoint cell) {
    return GetActorWorld().IsInSight(cell);
}

int CountEnemies() {
    const std::vector<CActor*> actors = GetActorWorld().GetActors();
    return static_cast<int>(std::count_if(actors.begin(), actors.end(), [](const CActor* actor) {
        return actor->GetStatus().category == eActorCategory::Enemy;
    }));
}

// Returns a filtered copy, so the floor's own table stays as it was and the weighted pick cannot
// land on the eradicated type. A null table gives an empty list, which CallEnemies treats as
// nobody to call.
std::vector<EnemyRow> CallableRows() {
    std::vector<EnemyRow> rows;
    const ITrapWorld& world = GetTrapWorld();
    if (const std::vector<EnemyRow>* table = world.FloorEnemies()) {
        const int eradicated = world.EradicatedType();
        std::copy_if(table->begin(), table->end(), std::back_inserter(rows),
                     [eradicated](const EnemyRow& row) { return row.type != eradicated; });
    }
    return rows;
}

void Log(CCommandController& commands, const char* line, float delay) {
    commands.Append(new CCmdLogMessage(line, delay, false));
}

void CallAt(CCommandController& commands, Delegator* call, float delay) {
    commands.Append(new CCmdCallFunction(call, delay));
}

// A plain function, so that a queued call can carry the object and the flag and apply them at its
// own time.
void SetObjectFlags(IGameObj* object, std::uint32_t flags) {
    object->SetFlags(flags);
}

void ClearObjectFlags(IGameObj* object, std::uint32_t flags) {
    object->ClearFlags(flags);
}

// A called actor stays out of sight until its arrival shows it.
void HideForArrival(IGameObj& object) {
    object.SetVisible(false);
    object.SetFlags(CSummoningTrap::kHiddenArrivalFlag);
}

}  // namespace

bool CSummoningTrap::IsPlayerSide(const CActor& actor) {
    return actor.IsPlayerSide();
}

std::vector<TaPoint> CSummoningTrap::CandidateCells(CDungeonMap& map, TaPoint centre) {
    std::vector<TaPoint> cells;
    for (const TaPoint& offset : kNeighbours) {
        const TaPoint cell{centre.x + offset.x, centre.y + offset.y};
        const CCell* record = map.GetCell(cell.x, cell.y);
        if (record != nullptr && !record->IsWall()) {
            cells.push_back(cell);
        }
    }
    // Callers take cells from the front, so this shuffle is what makes the direction of the
    // arrivals random.
    ShuffleForward(std::span<TaPoint>(cells), Random());
    return cells;
}

std::vector<CActor*> CSummoningTrap::CallEnemies(const std::vector<TaPoint>& cells) {
    std::vector<CActor*> called;
    const std::vector<EnemyRow> rows = CallableRows();
    // The weighted pick below needs at least one row to choose from.
    if (rows.empty()) {
        return called;
    }
    ITrapWorld& world = GetTrapWorld();
    // Counted once, before any spawn; the loop adds its own. With 18 enemies present and a cap of
    // 20 it stops after two.
    const int present = CountEnemies();
    for (const TaPoint& cell : cells) {
        if (present + static_cast<int>(called.size()) >= world.MaxEnemyCount()) {
            break;
        }
        const EnemyRow& row = rows[static_cast<std::size_t>(PickWeightedEntry(rows, Random()))];
        // A failed spawn counts towards neither the cap nor the limit; the loop goes on to the
        // next cell with a fresh pick.
        if (CActor* enemy = world.SpawnEnemy(row.type, row.rank, row.level, cell)) {
            called.push_back(enemy);
            if (static_cast<int>(called.size()) >= kSummonLimit) {
                break;
            }
        }
    }
    return called;
}

bool CInvocationTrap::Fire(CCommandController& commands, CActor& victim) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return false;
    }
    const TaPoint centre = victim.GetCellPosition();
    // A victim whose cell is not on the map has no neighbours to call to, but the trap still takes
    // its removal roll.
    if (map->GetCell(centre.x, centre.y) == nullptr) {
        NothingHappens(commands, victim);
        return true;
    }
    // An unseen victim gets no show, so arrivals and the log line start at 0 instead of 1.7667 s.
    const float delay = TrapScene::IsSeen(victim) ? PresentSummoner(commands, victim) : 0;
    const std::vector<TaPoint> cells = CandidateCells(*map, centre);
    int called = 0;
    if (IsPlayerSide(victim)) {
        // The enemies already stand on their cells here. One in sight is hidden now, because the
        // hiding in PushArrival waits for the delay and would leave it in view during the
        // summoner's pass. One on an unseen cell stays as it was spawned.
        for (CActor* enemy : CallEnemies(cells)) {
            const TaPoint at = enemy->GetCellPosition();
            if (IsSeenCell(at)) {
                HideForArrival(*enemy);
                PushArrival(commands, *enemy, at, delay);
            }
            ++called;
        }
    } else {
        called = CallParty(commands, cells, delay);
    }
    Log(commands, called == 0 ? kNothingLine : IsPlayerSide(victim) ? kEnemiesCalled : kPartyCalled, delay);
    QueueRemoval(commands);
    return true;
}

// Returns the time at which Fire starts the arrivals and the log line.
float CInvocationTrap::PresentSummoner(CCommandController& commands, CActor& victim) {
    TrapScene scene(commands, victim);
    scene.Open();
    // The start frames of the shots below, 15, 28, 38 and 50, divided by 30. Change both together
    // or the sounds drift from the shots.
    for (const float time : {0.5f, 0.9333f, 1.2667f, 1.6667f}) {
        scene.Sound(eSEType::SE0110, time);
    }
    // The summoner crosses the screen from right to left, firing four shots upwards as it passes.
    scene.Flown("Trap_shoukan_sd", scene.OnScreen(1417, 320), scene.OnScreen(-360, 444), {}, 0.0333f,
                2.4333f);
    scene.Flown("Trap_shoukan_wave", scene.OnScreen(1513.49f, 355.766f), scene.OnScreen(-263.56f, 479.8f),
                {2, 2, 0}, 0.0333f, 2.4333f);
    struct Shot {
        int frame;
        float dx, dy;
    };
    const CDungeonCamera* camera = GetTrapWorld().Camera();
    const float lift = camera != nullptr ? camera->GetLift() : 0;
    // Offsets are from the point (640, 360), so the shots leave at x 1060, 800, 437 and 201,
    // following the summoner leftwards. Each rises 1200 in 23 frames; the last ends at frame 73,
    // or 2.4333 s, together with the summoner's pass.
    for (const Shot& shot :
         {Shot{15, 420, -58}, Shot{28, 160, -58}, Shot{38, -203, -47}, Shot{50, -439, -57}}) {
        const float start = static_cast<float>(shot.frame) / 30;
        const std::array<float, 2> from = scene.OnScreen(640 + shot.dx, 360 + shot.dy + lift);
        scene.Flown("MissileTama", from, {from[0], from[1] - 1200}, {1.5f, 1.5f, 0}, start,
                    static_cast<float>(shot.frame + 23) / 30);
    }
    scene.Close(kSummonerDelay);
    return kSummonerDelay;
}

// Takes the cells by value because it erases the ones it hands out. Members and cells are chosen
// now, but the moves wait for the delay. The map is used without a null check, which Fire has
// already made.
int CInvocationTrap::CallParty(CCommandController& commands, std::vector<TaPoint> cells, float delay) {
    CDungeonMap& map = *GetActorWorld().GetMap();
    std::vector<CActor*> members;
    if (CActor* player = GetActorWorld().GetPlayer()) {
        members.push_back(player);
    }
    for (IGameObj* partner : map.GetParty()) {
        CActor* member = VictimActor(partner);
        // Partners with 0 hit points are not called.
        if (member != nullptr && member->GetStatus().hitPoints != 0) {
            members.push_back(member);
        }
    }
    ShuffleForward(std::span<CActor*>(members), Random());
    // The cut follows the shuffle, so with more than four candidates the player may be among those
    // left behind.
    members.resize(std::min<std::size_t>(members.size(), kSummonLimit));
    int called = 0;
    for (CActor* member : members) {
        // Entry is tested for each member, so a cell refused to one can still go to another, and a
        // member that fits nowhere is passed over while the rest are tried.
        const auto free = std::find_if(cells.begin(), cells.end(), [&](TaPoint cell) {
            return CCell::CanEnter(map.GetCell(cell.x, cell.y), *member, map, false);
        });
        if (free == cells.end()) {
            continue;
        }
        // Copied before the erase invalidates the iterator. The erase keeps two members off the
        // same cell: the moves are still to come, so the map itself does not yet show the cell as
        // taken.
        const TaPoint target = *free;
        cells.erase(free);
        CallAt(commands,
               RunnableMethod<CInvocationTrap, CActor*, TaPoint>::Create(this, &CInvocationTrap::MoveSummoned,
                                                                         member, target),
               delay);
        // One end in sight is enough, since the player would see the member either vanish or
        // arrive.
        if (IsSeenCell(member->GetCellPosition()) || IsSeenCell(target)) {
            PushTargetEffect(commands, member, delay, false);
            PushArrival(commands, *member, target, delay);
        }
        ++called;
    }
    return called;
}

// Hides the object at the given time and shows it 0.36 s later, when the shot lands: a start at
// 1.7667 s shows it at 2.1267 s. Visibility and flag are changed in pairs, so both must be undone
// at the end.
void CInvocationTrap::PushArrival(CCommandController& commands, IGameObj& object, TaPoint cell, float time) {
    commands.Append(new CCmdSetVisibility(&object, false, time));
    CallAt(commands,
           RunnableFunctoin<IGameObj*, std::uint32_t>::Create(&SetObjectFlags, &object, kHiddenArrivalFlag),
           time);
    // Cells are 100 units wide: cell (3, 5) gives x 350, its middle, and y 500, its upper edge.
    // Without a camera the shot then starts at 500 - 360 - 128 = 12.
    const float x = static_cast<float>(cell.x) * 100 + 50;
    const float y = static_cast<float>(cell.y) * 100;
    ITrapWorld& world = GetTrapWorld();
    // The shot falls from above the top edge of the screen.
    const float top = (world.Camera() != nullptr ? world.Camera()->GetViewRect().top : y - 360) - 128;
    // A missing effect costs just its picture. Hiding and showing stand outside these checks, so
    // the object reappears either way.
    if (IGameObj* shot = world.CreateEffect("MissileTama", {x, top, 2, 3})) {
        shot->SetRotation(3.14159265f);
        commands.Append(new CCmdPlayEffect(shot, nullptr, false, time, time + kShotFall));
        commands.Append(new CCmdMoveLocation(shot, {x, top}, {x, y}, time, time + kShotFall, 0));
    }
    const float shown = time + kShotFall;
    commands.Append(new CCmdSetVisibility(&object, true, shown));
    CallAt(commands,
           RunnableFunctoin<IGameObj*, std::uint32_t>::Create(&ClearObjectFlags, &object, kHiddenArrivalFlag),
           shown);
    if (IGameObj* smoke = world.CreateEffect("Effect_LvUpSmoke", {x, y + 25, 2, 3})) {
        commands.Append(new CCmdPlayOneShotEffect(smoke, shown));
    }
    commands.Append(new CCmdPlaySE(eSEType::SE0116, shown));
}

// Runs from the command list after Fire has returned, so it fetches and checks the map again.
void CInvocationTrap::MoveSummoned(CActor* member, TaPoint cell) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (member == nullptr || map == nullptr) {
        return;
    }
    // Read before the move, because afterwards the member reports its new cell and MarkSeen needs
    // the one it left.
    const TaPoint from = member->GetCellPosition();
    map->PlaceObject(cell.x, cell.y, *member);
    // Has to follow the placing, so that the room is worked out from the new cell.
    member->UpdateCurrentRoom();
    if (member->GetStatus().category == eActorCategory::Player) {
        map->RefreshSight();
    }
    if (member->IsPlayerSide()) {
        map->MarkSeen(cell, from);
    }
    // Without a turn order the member is still moved, but it is not queued to act on what it now
    // stands on.
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->QueueSteppedActor(*member);
    }
}

bool CStairTrap::InitFromCatalogue() {
    SetFound(true);
    return true;
}

// Seen, it queues everything and returns true. Unseen, it writes the line, rolls the removal at
// once and returns false, as there is nothing to present. This goes with ActsAtOnceUnseen, which
// makes Trigger log the caught line at once too.
bool CStairTrap::Fire(CCommandController& commands, CActor& victim) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return false;
    }
    if (!IsPlayerSide(victim)) {
        return RefuseOther(commands, victim);
    }
    const std::vector<TaPoint> cells = CandidateCells(*map, victim.GetCellPosition());
    const bool seen = TrapScene::IsSeen(victim);
    constexpr float kDelay = 0.4f;
    if (seen) {
        TrapScene scene(commands, victim);
        scene.Open();
        PushTargetEffect(commands, &victim, 0, false);
        scene.Close(kDelay + 0.3f);
    }
    const std::vector<CActor*> called = CallEnemies(cells);
    if (seen) {
        for (CActor* enemy : called) {
            if (!IsSeenCell(enemy->GetCellPosition())) {
                continue;
            }
            // The enemy is hidden as soon as it is spawned, its effect starts at 0.4 s and it
            // appears within that effect at 0.6 s.
            HideForArrival(*enemy);
            PushTargetEffect(commands, enemy, kDelay, false);
            commands.Append(new CCmdSetVisibility(enemy, true, kDelay + 0.2f));
            CallAt(commands,
                   RunnableFunctoin<IGameObj*, std::uint32_t>::Create(&ClearObjectFlags, enemy,
                                                                      kHiddenArrivalFlag),
                   kDelay + 0.2f);
        }
    }
    const char* line = called.empty() ? kNothingLine : kEnemiesCalled;
    if (!seen) {
        WriteLine(line);
        RemoveNow();
        return false;
    }
    Log(commands, line, kDelay);
    QueueRemoval(commands);
    return true;
}

// Calls nobody, with the same split between seen and unseen as Fire. Both ways take the removal
// roll.
bool CStairTrap::RefuseOther(CCommandController& commands, CActor& victim) {
    if (!TrapScene::IsSeen(victim)) {
        WriteLine(kNothingLine);
        RemoveNow();
        return false;
    }
    NothingHappens(commands, victim);
    return true;
}

bool CTabooTrap::Fire(CCommandController& commands, CActor& victim) {
    // Anyone but the player gets the sound and the nothing line, without the sight test that
    // NothingHappens makes before its sound.
    if (victim.GetStatus().category != eActorCategory::Player) {
        commands.Append(new CCmdPlaySE(kOpeningSound, 0));
        Log(commands, kNothingLine, 0);
        QueueRemoval(commands);
        return true;
    }
    TrapScene scene(commands, victim);
    if (TrapScene::IsSeen(victim)) {
        scene.Open();
    }
    ITrapWorld& world = GetTrapWorld();
    CallAt(commands, RunnableMethod<ITrapWorld>::Create(&world, &ITrapWorld::StopMusic), 0);
    CallAt(commands, RunnableMethod<ITrapWorld>::Create(&world, &ITrapWorld::PlayPulse), 0);
    // The silence: nothing after it starts before it has passed.
    commands.Append(new CCmdWait(true, kTabooSilence));
    scene.Close(0);
    // Stands after the wait, so the spawns come when the silence is over, and before the removal,
    // because the call runs on this trap.
    CallAt(commands, RunnableMethod<CTabooTrap>::Create(this, &CTabooTrap::Descend), 0);
    QueueRemoval(commands);
    return true;
}

void CTabooTrap::Descend() {
    ITrapWorld& world = GetTrapWorld();
    // The floor number serves as the enemies' level, held between 1 and 99: floor 120 gives level
    // 99.
    const int floorNumber = std::clamp(world.FloorNumber(), 1, kMaxLevel);
    // Unlike CallEnemies, this loop neither compares with the enemy cap nor looks at the result of
    // a spawn.
    for (int i = 0; i < kDescendingCount; ++i) {
        world.SpawnEnemyAnywhere(kDescendingType, floorNumber);
    }
    AddDescendingRow();
    world.PlayFloorMusic(kMusic);
    OfferPartnerCandidate();
}

// Works out the level itself instead of taking it from Descend, so it can also run without a trap
// when a floor is resumed.
void CTabooTrap::AddDescendingRow() {
    ITrapWorld& world = GetTrapWorld();
    world.AddEnemyRow(50, kDescendingType, std::clamp(world.FloorNumber(), 1, kMaxLevel));
}

void CTabooTrap::OfferPartnerCandidate() {
    ITrapWorld& world = GetTrapWorld();
    // The bit must be asked for first: it also marks that the taboo fired here, so it has to be
    // taken even when a later condition rules out the offer.
    if (!world.TakeFloorStateBit(kCandidateOfferedBit) || !world.CollectsPartners() ||
        !world.HasRecordedActor(kDescendingType)) {
        return;
    }
    if (CDungeonMap* map = GetActorWorld().GetMap()) {
        // One partner of the kind, even at 0 hit points, is enough to stop the offer. Without a
        // map this search is skipped.
        for (IGameObj* partner : map->GetParty()) {
            const CActor* member = VictimActor(partner);
            if (member != nullptr && member->GetStatus().type == kDescendingType) {
                return;
            }
        }
    }
    world.SpawnPartnerCandidate(kDescendingType);
}
