/*
 * Builds the scenes and effects of cards that change conditions or levels. Each Declare selects
 * its targets, appends sounds and effects at offsets from the start time t, and sets the outcome
 * at a later cue that matches the end of the scene. Most targets are therefore chosen while the
 * card is being declared, not when its commands play. The level-raising card is the exception: it
 * defers a static method that walks the actor list only when the call runs. Actors without hit
 * points are filtered out by each walk over the actor list, since that list may still hold them.
 */
#include "rules/items/card/ConditionCards.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/ExperienceTable.h"
#include "actor/battle/AttackMethod.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/FadeCommand.h"
#include "command/MessageCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/card/CardScene.h"
#include "rules/items/card/CardWorld.h"
#include "rules/items/drug/LevelChange.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"

namespace {

using C = eConditionType;

// One effect of a scene: x and y are offsets from the user, and start is counted from the card's t
// rather than from the effect before it.
struct Burst {
    float x;
    float y;
    float scale;
    float start;
};

constexpr std::array<Burst, 7> kAccelerantBursts = {{{217, -63, 4, 0.4f},
                                                     {-205, -95, 5, 0.3333f},
                                                     {0, -226, 3, 0.0333f},
                                                     {-305, 75, 3, 0.2f},
                                                     {-460, -232, 3, 0.3f},
                                                     {391, -188, 4, 0.5f},
                                                     {257, 72, 2.5f, 0.6f}}};

// The last of these starts 0.7 after t, well before the card's cue at t + 2.8, so a longer table
// must keep its starts below that cue.
constexpr std::array<Burst, 6> kGravityBursts = {{{0, -75, 15, 0.7f},
                                                  {307, 139, 3, 0.7f},
                                                  {390, -240, 4, 0.5667f},
                                                  {-398, -301, 3, 0.4667f},
                                                  {-361, 155, 4, 0.5667f},
                                                  {0, -85, 5, 0}}};
// Index of the actor attribute for walking on floor; a value above 0 means the actor can stand
// there.
constexpr int kFloorTerrainClass = 1;

// An effect type with its offset from the user.
struct Seal {
    int effect;
    float x;
    float y;
};
// The first seal sits on the user's axis, the other two mirror each other 88.5 to either side.
constexpr std::array<Seal, 3> kSilenceSeals = {{{eEffectType::x_Speca, 0, -212.6f},
                                                {eEffectType::x_Cake, 88.5f, -172},
                                                {eEffectType::x_Drug, -88.5f, -172}}};

// Screen positions, not offsets from the user. Their order matters: the index sets the start, one
// thirtieth of a second apart, so the last of the 13 appears at t + 0.4.
constexpr std::array<std::array<float, 2>, 13> kNightmarePoints = {{{1126.4f, 98.2f},
                                                                    {91.5f, 669.9f},
                                                                    {1201.9f, 487.2f},
                                                                    {488, -1.5f},
                                                                    {477.3f, 285.4f},
                                                                    {-18.1f, 302.8f},
                                                                    {749.4f, 500.6f},
                                                                    {742.4f, 169.7f},
                                                                    {253.2f, 428.9f},
                                                                    {995.6f, 314.9f},
                                                                    {151.3f, 114.2f},
                                                                    {1004.6f, 674.1f},
                                                                    {476.1f, 616.5f}}};

// The damage kind of card hits, and the attack id of this card's hits on the party.
constexpr int kCardHitKind = 8;
constexpr int kVoidZoneAttackId = 253;
constexpr int kBerserkPercent = 30;

// Bosses count as the enemy side here. Code that must spare them compares the category with Enemy
// instead, as RaiseOpponents and VoidZone do.
bool IsEnemySide(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Enemy || category == eActorCategory::Boss;
}

bool Alive(const CActor& actor) {
    return actor.GetStatus().hitPoints > 0;
}

// Converts the pointers one by one and keeps their order; a vector of CActor pointers does not
// convert to a vector of IGameObj pointers by itself.
std::vector<IGameObj*> AsTargets(const std::vector<CActor*>& actors) {
    return {actors.begin(), actors.end()};
}

void AppendWhiteFlash(CCommandController& commands, float time) {
    commands.Append(new CCmdFade(time, 0.5f, CCmdFade::FadeIn, 2, false, 0xFFFFFFFF));
}

// Queues a pause of the effect's motion at frameTime, to take place at time. The effect is bound
// into the command, so callers test it for null first.
void Hold(CCommandController& commands, IGameObj* effect, float frameTime, float time) {
    commands.Append(new CCmdCallFunction(
        RunnableMethod<IGameObj, float>::Create(effect, &IGameObj::PauseMotionAt, frameTime), time));
}

// The levels an enemy climbs: to its top rank while it still stands on the database's ranks, else
// a random number of levels below 99; 0 for none.
std::int64_t EnemyClimb(CActor& enemy, Talos::Random::ITalosRandomGenerator& random) {
    ActorStatus& status = enemy.GetStatus();
    // Level 0 marks an enemy that still stands on the database's ranks. Once no higher rank is
    // left it moves to numbered levels, and its status is written here, before any level change is
    // pushed.
    if (status.level == 0) {
        if (status.rank + 1 < enemy.GetRankCount()) {
            return enemy.GetRankCount() - status.rank;
        }
        status.level = 1;
        // Gives 1 to 98, so an enemy just set to level 1 ends between 2 and 99.
        return random.Next() % 98 + 1;
    }
    // The guard keeps the divisor above zero. At level 90 the remainder of 9 gives a climb of 0 to
    // 8, and 0 means that the caller changes nothing.
    if (status.level < kMaxActorLevel) {
        return random.Next() % static_cast<std::uint32_t>(kMaxActorLevel - status.level);
    }
    return 0;
}

// The experience that takes a player-side actor up 1 to 3 levels, never past 99.
std::int64_t PartyClimb(const CActor& actor, Talos::Random::ITalosRandomGenerator& random) {
    // Of seven equally weighted rolls, 0 to 3 give one level, 4 gives two, and 5 and 6 give three.
    const int roll = static_cast<int>(random.Next() % 7);
    const int steps = roll <= 3 ? 1 : (roll == 4 ? 2 : 3);
    // Returns experience, not levels as EnemyClimb does. The entry for a level lies at level - 1:
    // from level 98 a roll of 6 asks for 101, is cut to 99 and reads entry 98. Both terms are
    // widened to signed 64 bits before the subtraction.
    const int level = std::min(actor.GetStatus().level + steps, kMaxActorLevel);
    return static_cast<std::int64_t>(kLevelExperience[static_cast<std::size_t>(level - 1)]) -
           static_cast<std::int64_t>(actor.GetStatus().experience);
}

}  // namespace

std::vector<CActor*> OpponentsOf(const CActor& user) {
    std::vector<CActor*> opponents;
    const bool playerSide = user.IsPlayerSide();
    // Both sides are worked out once, before the loop. A user on neither side leaves both flags
    // false and gets an empty list.
    const bool enemySide = IsEnemySide(user);
    for (CActor* actor : GetActorWorld().GetActors()) {
        if (actor == &user || !Alive(*actor)) {
            continue;
        }
        if ((playerSide && IsEnemySide(*actor)) || (enemySide && actor->IsPlayerSide())) {
            opponents.push_back(actor);
        }
    }
    return opponents;
}

void JeSouhaite::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    CardScene scene(commands, user);
    scene.Sound(12, t + 0.6667f);
    for (const Seal& seal : kSilenceSeals) {
        IGameObj* effect = scene.EffectAtUser(seal.effect, seal.x, seal.y, 1);
        // The commands below bind the effect pointer, so a seal that could not be made is left out
        // while the others still play.
        if (effect == nullptr) {
            continue;
        }
        commands.Append(new CCmdPlayEffect(effect, nullptr, false, t, t + 1.4333f));
        // The motion is held on its first frame from t, runs from t + 0.5333 and is held again at
        // t + 0.7333. The effect ends at t + 1.4333, the moment Silence arrives.
        Hold(commands, effect, 0, t);
        commands.Append(new CCmdCallFunction(
            RunnableMethod<IGameObj>::Create(effect, &IGameObj::ResumeMotion), t + 0.5333f));
        Hold(commands, effect, 0.2667f, t + 0.7333f);
    }
    HitTargets(commands, user, {&user}, C::Silence, t + 1.4333f);
}

void TimeAccelerant::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    CardScene scene(commands, user);
    scene.Sound(166, t + 0.0667f);
    for (const Burst& burst : kAccelerantBursts) {
        scene.ShowAndPlay(scene.EffectAtUser(eEffectType::swh, burst.x, burst.y, burst.scale, true),
                          t + burst.start);
    }
    // The hits and the return to idle share one cue, 2.1 after the last burst starts at t + 0.6.
    HitTargets(commands, user, AsTargets(OpponentsOf(user)), C::Quick, t + 2.7f);
    AppendReturnToIdle(commands, user, t + 2.7f);
}

void ParessoParticle::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    CardScene scene(commands, user);
    IGameObj* burst = scene.EffectOnScreen(eEffectType::baksui, 640, 360, 8);
    scene.Sound(174, t);
    scene.OneShot(burst, t);
    std::vector<IGameObj*> near;
    const CDungeonMap* map = GetActorWorld().GetMap();
    for (CActor* opponent : OpponentsOf(user)) {
        // With no map there is no distance to test, and every opponent counts as near.
        if (map == nullptr || map->IsNear(user.GetCellPosition(), opponent->GetCellPosition(), 1)) {
            near.push_back(opponent);
        }
    }
    HitTargets(commands, user, near, C::Sleep, t + 1.35f);
    AppendReturnToIdle(commands, user, t + 1.35f);
}

void PlanetJeq::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    CDungeonMap* map = GetActorWorld().GetMap();
    // Refused before the scene is created, so on a stronghold floor neither sound nor effect is
    // queued.
    if (map == nullptr || map->GetFloorType() == eFloorType::Stronghold) {
        AppendNothingHappened(commands, t);
        return;
    }
    CardScene scene(commands, user);
    scene.Sound(166, t);
    for (const Burst& burst : kGravityBursts) {
        scene.ShowAndPlay(scene.EffectAtUser(eEffectType::gravity, burst.x, burst.y, burst.scale, true),
                          t + burst.start);
    }
    const float end = t + 2.8f;
    std::vector<IGameObj*> everyone;
    for (CActor* actor : GetActorWorld().GetActors()) {
        if (!Alive(*actor)) {
            continue;
        }
        everyone.push_back(actor);
        if (!actor->HasCondition(C::Float)) {
            continue;
        }
        // Float is only queued for removal at the end of the scene. The water test below runs at
        // once, on the cell the actor occupies during the declaration.
        commands.Append(new CCmdCallFunction(
            RunnableMethod<ConditionController, int>::Create(&actor->GetConditions(),
                                                             &ConditionController::RemoveCondition, C::Float),
            end));
        const TaPoint at = actor->GetCellPosition();
        const CCell* cell = map->GetCell(at.x, at.y);
        // Only a floater that can walk on floor is carried off; one whose floor attribute is 0 or
        // less stays on the water.
        if (cell != nullptr && cell->GetKind() == eCellType::Water &&
            actor->GetAttribute(kFloorTerrainClass) > 0) {
            GetCardWorld().PushWarp(*actor, nullptr);
        }
    }
    // LandHits runs now, after the loop over the floaters, and what it returns is presented at
    // end, together with the loss of Float and the message.
    PresentHits(commands, user, LandHits(user, everyone, C::Slow), C::Slow, end);
    commands.Append(new CCmdLogMessage("周囲の重力が１０倍になった！", end, false));
    DeferCall(commands, end, &PlanetJeq::SetHeavyGravity);
}

// Static, so the deferred call needs no card object when it runs.
void PlanetJeq::SetHeavyGravity() {
    GetActorWorld().RaiseFloorFlags(IActorWorld::kHeavyGravity);
}

void FlorielsDownfall::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    CardScene scene(commands, user);
    scene.Sound(168, t);
    for (std::size_t i = 0; i < kNightmarePoints.size(); ++i) {
        const auto& point = kNightmarePoints[i];
        scene.OneShot(scene.EffectOnScreen(eEffectType::rmd, point[0], point[1], 5),
                      t + static_cast<float>(i) / 30);
    }
    // The user pointer is kept until the call runs at t + 2.4333, so the actor must still exist
    // then.
    DeferCall(commands, t + 2.4333f, &FlorielsDownfall::RaiseOpponents, &user);
    AppendReturnToIdle(commands, user, t + 2.4333f);
}

void FlorielsDownfall::RaiseOpponents(CActor* user) {
    auto& random = GetActorWorld().GetRandom();
    for (CActor* actor : GetActorWorld().GetActors()) {
        if (actor == user || !Alive(*actor)) {
            continue;
        }
        const int category = actor->GetStatus().category;
        // The test is on the user's side: an enemy or boss raises the player's side, while any
        // other user raises actors of category Enemy, which leaves bosses out.
        if (IsEnemySide(*user)) {
            // Members already at the top level are skipped: the cap would keep PartyClimb on the
            // same level's entry, and no experience would be left to gain.
            if (actor->IsPlayerSide() && actor->GetStatus().level < kMaxActorLevel) {
                PushLevelChange(*actor, PartyClimb(*actor, random));
            }
        } else if (category == eActorCategory::Enemy) {
            const std::int64_t climb = EnemyClimb(*actor, random);
            // An enemy loses its action points only if it really climbs; a climb of 0 leaves them
            // as they were.
            if (climb > 0) {
                PushLevelChange(*actor, climb);
                actor->SetActionPoints(0);
            }
        }
    }
}

void VoidZone::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    const float end = t + 2;
    CardScene scene(commands, user);
    scene.Sound(118, t);
    AppendWhiteFlash(commands, t);
    IGameObj* sign = scene.EffectOnScreen(eEffectType::Crimsonsign, 661, 331, 1.06f);
    IGameObj* shine = scene.EffectOnScreen(eEffectType::Shine, 660.3f, 364.9f, 1);
    IGameObj* backdrop = scene.EffectOnScreen(eEffectType::Crimsonsign_bg, 640, 360, 8.1f);
    if (sign != nullptr) {
        sign->SetRotation(-0.12217f);
    }
    if (backdrop != nullptr) {
        backdrop->SetAlpha(230);
    }
    // All three effects start at t and are hidden at end, when the second white flash begins. The
    // list may hold null, so the test guards the visibility command.
    for (IGameObj* effect : {sign, shine, backdrop}) {
        scene.OneShot(effect, t);
        if (effect != nullptr) {
            commands.Append(new CCmdSetVisibility(effect, false, end));
        }
    }
    if (shine != nullptr) {
        commands.Append(new CCmdWiggle(shine, t, end, 11.5f, 0.3f, 0.4f));
    }
    commands.Append(new CCmdLogMessage("周囲は狂気の空気でみたされた", end, false));
    const CDungeonMap* map = GetActorWorld().GetMap();
    IGameObj* player = map != nullptr ? map->GetPlayer() : nullptr;
    // Trip goes to the player whoever declares the card, even when the player is the user; without
    // a map or a player the target list is empty.
    HitTargets(commands, user, player != nullptr ? std::vector<IGameObj*>{player} : std::vector<IGameObj*>{},
               C::Trip, end);
    if (IsEnemySide(user)) {
        MaddenParty(commands, user, end);
    } else {
        std::vector<IGameObj*> enemies;
        for (CActor* actor : GetActorWorld().GetActors()) {
            if (actor->GetStatus().category == eActorCategory::Enemy && Alive(*actor)) {
                enemies.push_back(actor);
            }
        }
        HitTargets(commands, user, enemies, C::Berserk, end);
    }
    AppendWhiteFlash(commands, end);
}

void VoidZone::MaddenParty(CCommandController& commands, CActor& user, float time) {
    const CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return;
    }
    const std::vector<IGameObj*>& party = map->GetParty();
    const bool several = party.size() > 1;
    auto& random = GetActorWorld().GetRandom();
    for (IGameObj* member : party) {
        CActor* partner = AsActor(member);
        if (partner == nullptr || !Alive(*partner)) {
            continue;
        }
        // Each living member gets its own two draws, turns first and then the condition. Changing
        // their order would change the outcome of a given random sequence.
        const int turns = random.NextInt(5, 10);
        // Remainders 0 to 29 give Berserk and 30 to 99 give Confusion, a split of 30 to 70.
        const int condition = random.Next() % 100 < kBerserkPercent ? C::Berserk : C::Confusion;
        ApplyDamageWithCommands(commands, &user, partner, kCardHitKind, kVoidZoneAttackId, condition, turns,
                                time, false, several);
    }
    if (several) {
        commands.Append(new CCmdLogMessage("みんな正気をうしなった！", time, false));
        commands.Append(new CCmdLogMessage("みんな混乱した！", time, false));
    }
}
