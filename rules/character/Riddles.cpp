/*
 * Runs the riddles, skills that each announce themselves and then work one change on the floor or
 * its actors. Riddle::Execute picks the path: Unfold queues commands from a start time when the
 * scene is shown, and UnfoldAtOnce applies the change directly otherwise. A riddle keeps its rules
 * in helpers that both paths call, so the two differ in presentation and timing. Changes in the
 * shown path are mostly deferred calls, so the objects they are bound to must still exist when
 * they run.
 */
#include "rules/character/Riddles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "rules/action/CmdAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SheetClips.h"
#include "rules/items/card/CardScene.h"
#include "rules/items/card/CardWorld.h"
#include "rules/items/trap/TrapImpl.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kFloorLit = 0x08;
constexpr int kFloorKeepsMap = 0x10;
constexpr float kCameraReturn = 1.4f;
constexpr float kTrapLineTime = 0.26f;

// By the rank index, Rank01 … Rank06.
constexpr std::array<int, 6> kRates = {0, 2, 3, 4, 4, 4};
constexpr std::array<int, 6> kRanges = {0, 1, 2, 3, 1, 1};
constexpr std::array<int, 6> kRangeTypes = {RangeAdjacent, RangeAdjacent, RangeSquare,
                                            RangeSquare,   RangeInSight,  RangeInSight};

struct TrapBurst {
    float scale;
    float start;
};
// The starts are added to the scene's time and are not in order: the middle entry plays first, the
// first 0.1 s later and the last at 0.4 s.
constexpr std::array<TrapBurst, 3> kTrapBursts = {{{15, 0.1f}, {10.15f, 0}, {20, 0.4f}}};

bool IsFloorLit() {
    return (GetActorWorld().GetFloorFlags() & kFloorLit) != 0;
}

// The smoke of a thing that appears, changes or goes, on the cell the object stands on.
IGameObj* SmokeOn(const IGameObj& object) {
    return CreateEffectOn(object, eEffectType::Effect_LvUpSmoke, 2, 50, 25);
}

void Defer(CCommandController& commands, Delegator* call, float at) {
    commands.Append(new CCmdCallFunction(call, at));
}

}  // namespace

// --- the opening every riddle shares ---

void Riddle::SetRank(int rank) {
    // The clamp keeps the index inside the three tables. Rank 3 gives rate 4, range 3 and
    // RangeSquare, while rank 9 is read as 5 and gives rate 4, range 1 and RangeInSight.
    const auto index = static_cast<std::size_t>(std::clamp(rank, 0, 5));
    useRate = kRates[index];
    range = kRanges[index];
    rangeType = kRangeTypes[index];
}

std::string Riddle::Announcement() const {
    return Format("%sは【五つの試練】のひとつを選定した", GetUser() != nullptr ? NameOf(*GetUser()) : "");
}

bool Riddle::PlaysPose() const {
    return GetUser() != nullptr && IsSeen(*GetUser());
}

// The announcement is posted here only on the path without commands; each Unfold queues its own,
// at a time that suits its scene.
void Riddle::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (GetTarget() != nullptr) {
        FaceTarget(user, GetTarget());
    }
    if (IsShownFlag() && GetCommands() != nullptr) {
        // Without the pose there is nothing to wait for, so the scene starts at 0.
        Unfold(PlaysPose() ? PushPose() : 0.0f);
        return;
    }
    PostMessage(Announcement(), false);
    UnfoldAtOnce();
}

float Riddle::PushPose() {
    CActor* user = GetUser();
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    Append(new CCmdPlayAnim(user, kPoseClip, false, kPoseTime));
    Append(new CCmdIdleAnim(user, kPoseTime + ClipSeconds(*user, kPoseClip), true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPoseTime, false, false));
    // This is when the pose clip starts, not when it ends, so what Unfold queues at this time
    // plays alongside the clip. Only the idle clip waits for its end.
    return kPoseTime;
}

// --- the trap field ---

bool RiddleTrapField::PlaysPose() const {
    const CActor* player = GetActorWorld().GetPlayer();
    // A player within range also brings on the pose, even when the user itself is not seen.
    return Riddle::PlaysPose() || (player != nullptr && IsInRange(player, GetUser()));
}

void RiddleTrapField::Unfold(float t) {
    CActor* user = GetUser();
    CCommandController& commands = *GetCommands();
    // This line has its own fixed time, independent of the pose and the camera.
    PushLogMessage(Announcement(), false, kTrapLineTime);
    if (PlaysPose()) {
        PushCameraFollow(user, 0);
        CardScene scene(commands, *user);
        scene.Sound(eSEType::SE0118, t);
        for (const TrapBurst& burst : kTrapBursts) {
            scene.OneShot(scene.EffectAtUser(eEffectType::sTrap, -8, -28, burst.scale), t + burst.start);
        }
        PushCameraFollow(GetActorWorld().GetPlayer(), t + kCameraReturn);
        // The traps wait until the camera is back on the player: a scene starting at 0.5 s places
        // them at 1.9 s. Without the camera trip they come at t itself.
        t += kCameraReturn;
    }
    // Traps remembered from an earlier use are dropped, or they would smoke again. The two calls
    // below are bound to this object, and the smoke is queued second because it reads what
    // PlaceTraps records.
    placed_.clear();
    Defer(commands, RunnableMethod<RiddleTrapField>::Create(this, &RiddleTrapField::PlaceTraps), t);
    Defer(commands, RunnableMethod<RiddleTrapField>::Create(this, &RiddleTrapField::PushParallelSmoke), t);
    PushLogMessage("罠が増えてしまった！", false, t);
}

void RiddleTrapField::UnfoldAtOnce() {
    placed_.clear();
    PlaceTraps();
    PostMessage("罠が増えてしまった！", false);
}

void RiddleTrapField::PlaceTraps() {
    CDungeonMap* map = GetMap();
    const CActor* user = GetUser();
    if (map == nullptr || user == nullptr) {
        return;
    }
    // The count is a number of tries. A trap that cannot be made or placed is not replaced by
    // another, so fewer may appear.
    const int count = GetActorWorld().GetRandom().NextInt(kFewestTraps, kMostTraps);
    for (int n = 0; n < count; ++n) {
        IItemImpl* trap = GetCardWorld().MakeFloorTrap();
        if (trap == nullptr) {
            continue;
        }
        auto* found = dynamic_cast<CTrapImpl*>(trap);
        // Traps laid by the player's side are marked as found from the start; those of others keep
        // the state they were made with.
        if (found != nullptr && user->IsPlayerSide()) {
            found->SetFound(true);
        }
        if (IGameObj* placed = map->PlaceItem({-1, -1}, trap, 0)) {
            placed_.push_back(placed);
        }
    }
}

void RiddleTrapField::PushParallelSmoke() {
    // Without the action service the smoke is left out, but the traps are already placed.
    if (const BehaviorServices& services = GetBehaviorServices(); services.actions != nullptr) {
        services.actions->PushParallelAction(
            new CCmdAction<RiddleTrapField>(GetUser(), *this, &RiddleTrapField::PresentPlacedTraps));
    }
}

bool RiddleTrapField::PresentPlacedTraps(CCommandController& commands, IGameObj*) {
    const CDungeonMap* map = GetMap();
    const IMapItems* items = map != nullptr ? map->GetServices().items : nullptr;
    bool smoked = false;
    for (IGameObj* trap : placed_) {
        const IItemImpl* content = items != nullptr ? items->ContentOf(*trap) : nullptr;
        // Smoke on a hidden trap would betray it, so on an unlit floor only traps already found
        // qualify. Missing content counts as hidden.
        const bool revealed = IsFloorLit() || (content != nullptr && !items->IsHiddenTrap(*content));
        if (!revealed || !IsSeen(*trap)) {
            continue;
        }
        if (IGameObj* smoke = SmokeOn(*trap)) {
            commands.Append(new CCmdPlayOneShotEffect(smoke, 0));
            smoked = true;
        }
    }
    if (smoked) {
        commands.Append(new CCmdPlaySE(eSEType::SE0116, 0));
    }
    // Tells the caller whether there was anything to present.
    return smoked;
}

// --- the metamorphosis ---

std::vector<CActor*> RiddleMetamorphose::Changelings() const {
    // The user and actors that are untargetable are left out; an actor without an implementation
    // object counts as targetable. CanUse, IsShown and both unfolding paths share this list, so
    // they agree on who changes.
    std::vector<CActor*> found;
    for (CActor* actor : GetActorWorld().GetActors()) {
        const IActorImpl* impl = ActorImplOf(*actor);
        if (actor != GetUser() && actor->GetStatus().category == eActorCategory::Enemy &&
            (impl == nullptr || !impl->IsUntargetable())) {
            found.push_back(actor);
        }
    }
    return found;
}

bool RiddleMetamorphose::CanUse(CActor* user) const {
    return user != nullptr && !Changelings().empty();
}

bool RiddleMetamorphose::IsShown() const {
    if (GetUser() != nullptr && IsSeen(*GetUser())) {
        return true;
    }
    const std::vector<CActor*> changelings = Changelings();
    return std::any_of(changelings.begin(), changelings.end(),
                       [this](CActor* actor) { return IsSeen(*actor); });
}

// Draws table rows by weight, with repeats allowed. The result holds either exactly count rows or
// none at all, so callers loop over its size and may use the table unchecked inside that loop.
std::vector<int> RiddleMetamorphose::DrawRows(std::size_t count) const {
    const ITrapWorld& world = GetTrapWorld();
    const std::vector<EnemyRow>* table = world.FloorEnemies();
    std::vector<int> rows;
    if (table == nullptr) {
        return rows;
    }
    // Each row's range ends where the next begins; the eradicated type's range is empty.
    std::vector<std::int64_t> ends;
    std::int64_t total = 0;
    for (const EnemyRow& row : *table) {
        if (row.type != world.EradicatedType()) {
            total += std::max(row.weight, 0);
        }
        ends.push_back(total);
    }
    // Without any weight there is nothing to choose from, and the remainder below would divide by
    // zero.
    if (total <= 0) {
        return rows;
    }
    for (std::size_t n = 0; n < count; ++n) {
        const auto v =
            static_cast<std::int64_t>(GetActorWorld().GetRandom().Next() % static_cast<std::uint64_t>(total));
        // The first end above v marks the row. Weights 3, 4 and 5 with the middle type eradicated
        // give ends 3, 3 and 8: v from 0 to 2 picks row 0, v from 3 to 7 picks row 2, and row 1 is
        // never hit.
        rows.push_back(static_cast<int>(std::upper_bound(ends.begin(), ends.end(), v) - ends.begin()));
    }
    return rows;
}

void RiddleMetamorphose::Unfold(float t) {
    PushLogMessage(Announcement(), false, t);
    const std::vector<CActor*> changelings = Changelings();
    // Rows are drawn now although the change comes at t. The deferred call carries plain numbers,
    // so it does not need the table later.
    const std::vector<int> rows = DrawRows(changelings.size());
    const std::vector<EnemyRow>* table = GetTrapWorld().FloorEnemies();
    bool smoked = false;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        CActor* actor = changelings[n];
        const EnemyRow& row = (*table)[static_cast<std::size_t>(rows[n])];
        // Being seen decides only about the smoke; actors out of sight change too.
        if (IsSeen(*actor)) {
            if (IGameObj* smoke = SmokeOn(*actor)) {
                Append(new CCmdPlayOneShotEffect(smoke, t));
                smoked = true;
            }
        }
        Defer(*GetCommands(),
              RunnableMethod<CActor, int, int, int>::Create(actor, &CActor::Metamorphose, row.rank, row.level,
                                                            row.type),
              t);
    }
    if (smoked) {
        Append(new CCmdPlaySE(eSEType::SE0116, t));
    }
    PushLogMessage("フロア全体の敵が変異した！", false, t);
}

void RiddleMetamorphose::UnfoldAtOnce() {
    const std::vector<CActor*> changelings = Changelings();
    const std::vector<int> rows = DrawRows(changelings.size());
    const std::vector<EnemyRow>* table = GetTrapWorld().FloorEnemies();
    // Row n belongs to changeling n, so both lists must be used in the order they were built.
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const EnemyRow& row = (*table)[static_cast<std::size_t>(rows[n])];
        changelings[n]->Metamorphose(row.rank, row.level, row.type);
    }
    PostMessage("フロア全体の敵が変異した！", false);
}

// --- the memory disorder ---

bool RiddleMemoryDisorder::CanTarget(CActor*, IGameObj* target) const {
    const CActor* actor = AsActor(target);
    return actor != nullptr && actor->GetStatus().category == eActorCategory::Player;
}

// The target is dereferenced unchecked, so callers test it for null first. A Recording orb on the
// shield protects the map unless seals are suppressed; the floor's own flag protects it in any
// case.
bool RiddleMemoryDisorder::KeepsTheMap() const {
    const CActor* target = AsActor(GetTarget());
    const bool recorded = !target->SealsSuppressed() && target->CountOrb(SlotShield, eOrbType::Recording) > 0;
    return recorded || (GetActorWorld().GetFloorFlags() & kFloorKeepsMap) != 0;
}

void RiddleMemoryDisorder::ForgetMapIfAmnesiac(CActor* player) {
    CDungeonMap* map = GetActorWorld().GetMap();
    // The condition is read when this runs, after the hit has been dealt with. A target that did
    // not come down with Amnesia therefore keeps its map.
    if (player != nullptr && map != nullptr && player->HasCondition(eConditionType::Amnesia)) {
        map->SetAllSeen(false);
    }
}

void RiddleMemoryDisorder::Unfold(float t) {
    CActor* target = AsActor(GetTarget());
    PushLogMessage(Announcement(), false, t);
    PushLogMessage("フロア構造が把握できなくなった！", false, t);
    if (target == nullptr) {
        return;
    }
    // The line about losing the floor's layout has been queued by now, so a protected target gets
    // both lines, the second taking back the first.
    if (KeepsTheMap()) {
        PushLogMessage(Format("%sはマップを忘れることはなかった", NameOf(*target)), false, t);
        return;
    }
    ApplyDamageWithCommands(*GetCommands(), GetUser(), target, kHitKind, kKind, eConditionType::Amnesia, -1,
                            t, false, false);
    Append(new CCmdSystemVoice(target, kHurtVoice, t, false, false));
    // Deferred to the same time as the hit and appended after it, since the check inside depends
    // on the hit's outcome.
    Defer(*GetCommands(),
          RunnableFunctoin<CActor*>::Create(&RiddleMemoryDisorder::ForgetMapIfAmnesiac, target), t);
}

void RiddleMemoryDisorder::UnfoldAtOnce() {
    CActor* target = AsActor(GetTarget());
    PostMessage("フロア構造が把握できなくなった！", false);
    if (target == nullptr) {
        return;
    }
    if (KeepsTheMap()) {
        PostMessage(Format("%sはマップを忘れることはなかった", NameOf(*target)), false);
        return;
    }
    ApplyDamageAndLog(GetUser(), target, kHitKind, kKind, eConditionType::Amnesia, -1, false);
    // Called directly, because the hit above has already been applied on this path.
    ForgetMapIfAmnesiac(target);
}

// --- enemy zero ---

void RiddleEnemyZero::Vanish(CActor* user) {
    if (user == nullptr) {
        return;
    }
    const auto hide = [](CActor& actor) {
        actor.GetConditions().SetCondition(eConditionType::Stealth, kStealthTurns);
    };
    // For a user not on the player's side, every hostile actor with hit points left vanishes, with
    // one line for all. The other side gets a limited number and a line for each.
    if (!user->IsPlayerSide()) {
        PostMessage("敵が見えなくなってしまった！", false);
        for (CActor* actor : GetActorWorld().GetActors()) {
            if (actor->IsHostile() && actor->GetStatus().hitPoints > 0) {
                hide(*actor);
            }
        }
        return;
    }
    std::vector<CActor*> candidates;
    CDungeonMap* map = GetActorWorld().GetMap();
    if (CActor* player = GetActorWorld().GetPlayer();
        player != nullptr && !player->HasCondition(eConditionType::Stealth)) {
        candidates.push_back(player);
    }
    // A missing map gives an empty party, leaving at most the player to choose.
    for (IGameObj* member : map != nullptr ? map->GetParty() : std::vector<IGameObj*>{}) {
        CActor* partner = AsActor(member);
        if (partner != nullptr && partner->GetStatus().hitPoints > 0 &&
            !partner->HasCondition(eConditionType::Stealth)) {
            candidates.push_back(partner);
        }
    }
    ShuffleForward(std::span<CActor*>(candidates), GetActorWorld().GetRandom());
    // Taking the front of the shuffled list picks at random without naming anyone twice. Rank 1
    // hides 2 of 4 candidates; rank 3 would allow 6 and is capped at 4.
    const auto count =
        std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(2 * user->GetStatus().rank));
    for (std::size_t n = 0; n < count; ++n) {
        PostMessage(Format("%sが見えなくなった！", NameOf(*candidates[n])), false);
        hide(*candidates[n]);
    }
}

void RiddleEnemyZero::Unfold(float t) {
    // The announcement comes at 0, ahead of the pose time, while Vanish posts its own lines when
    // it finally runs.
    PushLogMessage(Announcement(), false, 0);
    Defer(*GetCommands(), RunnableFunctoin<CActor*>::Create(&RiddleEnemyZero::Vanish, GetUser()),
          t + kVanishDelay);
}

void RiddleEnemyZero::UnfoldAtOnce() {
    Vanish(GetUser());
}
